#pragma once
// Facts about the device the game runs on, and the quality levels of project.json.
// The frame-rate target is Application::SetTargetFrameRate (engine/core).
//
//   if (sd::Device::memoryMb() >= 5100) ...
//   sd::QualitySettings::SetLevel(2);
//   sd::Device::OpenUrl("https://example.com/privacy");
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace sd {

namespace Device {
// Megabytes of memory: --device-memory-mb, else the system's; 0 when unknown.
int memoryMb();
// The device language by name ("French", "English", "Unknown"): see DeviceLanguage.
const std::string& language();
NetworkReachability reachability();
// Opens the address in the browser or store: a `service` trace event, then the configured
// opener (none in headless runs) with the address as its one argument. Only http and https
// addresses are handed on; any other is refused with a warning.
void OpenUrl(std::string_view address);
}  // namespace Device

// The quality levels by index, with project.json's names. The level starts at the highest.
namespace QualitySettings {
const std::vector<std::string>& names();
int count();
int level();
// An index outside 0..count()-1 is refused with a warning and the level stays.
bool SetLevel(int index);
}  // namespace QualitySettings

}  // namespace sd
