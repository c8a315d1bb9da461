/*
 * Answers questions about the device and keeps the chosen quality level in a module of the current
 * engine. The free functions at the end forward to that module or read the engine's configuration
 * and project directly. Memory size and language are looked up on first use and then kept, while
 * opened addresses leave child processes that are collected later.
 */
#include "engine/device/Device.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/device/DeviceLanguage.h"
#include "engine/device/DeviceModule.h"
#include "engine/device/SystemMemory.h"
#include "engine/device/UrlOpener.h"

namespace sd {

// Starts at the last level: three levels give index 2, an empty list gives -1.
DeviceModule::DeviceModule(Engine& engine)
    : engine_(engine), quality_(static_cast<int>(engine.project().qualityLevels.size()) - 1) {}

DeviceModule::~DeviceModule() { ReapOpeners(); }

// Keeping the result also means the warning for an unknown size is logged at most once per module.
int DeviceModule::memoryMb() {
  if (!memoryMb_) memoryMb_ = ReadMemoryMb();
  return *memoryMb_;
}

const std::string& DeviceModule::language() {
  if (!language_) language_ = DeviceLanguage(engine_.config());
  return *language_;
}

void DeviceModule::OpenUrl(std::string_view address) {
  const std::string url(address);
  // Traced before the checks, so refused addresses and runs without an opener appear in the trace
  // too.
  engine_.trace().Emit("service", {{"service", "url"}, {"call", "open"}, {"url", url}});
  if (!IsOpenableAddress(url)) {
    engine_.Log(LogLevel::Warning, "device: not an address to open: \"" + url + "\" (only http and https addresses are opened)");
    return;
  }
  const std::string& opener = engine_.config().urlOpener;
  if (opener.empty()) return;
  // Collects openers that have exited, so they do not pile up as zombie processes.
  ReapOpeners();
  const pid_t child = StartOpener(opener, url);
  if (child < 0) {
    engine_.Log(LogLevel::Warning, "device: cannot start " + opener + ": " + std::strerror(errno));
    return;
  }
  openers_.push_back(child);
}

bool DeviceModule::SetQuality(int index) {
  if (index < 0 || index >= static_cast<int>(engine_.project().qualityLevels.size())) {
    engine_.Log(LogLevel::Warning,
                "quality: no level " + std::to_string(index) + "; the level stays " + std::to_string(quality_));
    return false;
  }
  quality_ = index;
  return true;
}

int DeviceModule::ReadMemoryMb() const {
  // Only a positive setting overrides the system's value.
  if (engine_.config().deviceMemoryMb > 0) return engine_.config().deviceMemoryMb;
  if (const std::optional<int> system = SystemMemoryMb()) return *system;
  engine_.Log(LogLevel::Warning, "device: the memory size is unknown (no /proc/meminfo); taking 0 MB");
  return 0;
}

void DeviceModule::ReapOpeners() {
  // With WNOHANG, waitpid returns 0 while the child still runs, and that one is kept. A process id
  // means it was collected and -1 that it cannot be waited for; both drop out of the list.
  std::erase_if(openers_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

namespace {
DeviceModule& State() { return Engine::Current().module<DeviceModule>(); }
}  // namespace

namespace Device {
int memoryMb() { return State().memoryMb(); }
const std::string& language() { return State().language(); }
NetworkReachability reachability() { return Engine::Current().config().network; }
void OpenUrl(std::string_view address) { State().OpenUrl(address); }
}  // namespace Device

namespace QualitySettings {
const std::vector<std::string>& names() { return Engine::Current().project().qualityLevels; }
int count() { return static_cast<int>(names().size()); }
int level() { return State().quality(); }
bool SetLevel(int index) { return State().SetQuality(index); }
}  // namespace QualitySettings

}  // namespace sd
