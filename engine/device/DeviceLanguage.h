#pragma once
// The language the device is set to.
#include <string>

#include "engine/core/Engine.h"

namespace sd {

// The device's language by name: the configured one (--device-language), else the first of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set, else "English"; "Unknown" when the
// configured or set value names no known language.
std::string DeviceLanguage(const EngineConfig& config);

}  // namespace sd
