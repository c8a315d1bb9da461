#include "engine/device/Device.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/device/SystemMemory.h"
#include "engine/device/UrlOpener.h"
#include "engine/localization/Locale.h"

namespace sd {

namespace {

// The device's state, owned by the engine; facts are read when first asked for.
class DeviceState : public EngineModule {
 public:
  explicit DeviceState(Engine& engine)
      : engine_(engine), quality_(static_cast<int>(engine.project().qualityLevels.size()) - 1) {}
  ~DeviceState() override { ReapOpeners(); }

  int memoryMb() {
    if (!memoryMb_) memoryMb_ = ReadMemoryMb();
    return *memoryMb_;
  }

  const std::string& language() {
    if (!language_) language_ = DeviceLanguage(engine_.config());
    return *language_;
  }

  void OpenUrl(std::string_view address) {
    const std::string url(address);
    engine_.trace().Emit("service", {{"service", "url"}, {"call", "open"}, {"url", url}});
    if (!IsOpenableAddress(url)) {
      engine_.Log(LogLevel::Warning, "device: not an address to open: \"" + url + "\"");
      return;
    }
    const std::string& opener = engine_.config().urlOpener;
    if (opener.empty()) return;
    ReapOpeners();
    const pid_t child = StartOpener(opener, url);
    if (child < 0) {
      engine_.Log(LogLevel::Warning, "device: cannot start " + opener + ": " + std::strerror(errno));
      return;
    }
    openers_.push_back(child);
  }

  int quality() const { return quality_; }
  bool SetQuality(int index) {
    if (index < 0 || index >= static_cast<int>(engine_.project().qualityLevels.size())) {
      engine_.Log(LogLevel::Warning, "quality: no level " + std::to_string(index) + "; the level stays " +
                                         std::to_string(quality_));
      return false;
    }
    quality_ = index;
    return true;
  }

 private:
  int ReadMemoryMb() const {
    if (engine_.config().deviceMemoryMb > 0) return engine_.config().deviceMemoryMb;
    if (const std::optional<int> system = SystemMemoryMb()) return *system;
    engine_.Log(LogLevel::Warning, "device: the memory size is unknown (no /proc/meminfo); taking 0 MB");
    return 0;
  }

  // Openers hand the address on and exit; collect the ones that have, without waiting.
  void ReapOpeners() {
    std::erase_if(openers_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
  }

  Engine& engine_;
  std::optional<int> memoryMb_;
  std::optional<std::string> language_;
  std::vector<pid_t> openers_;
  int quality_;
};

DeviceState& State() {
  Engine& engine = Engine::Current();
  return engine.EnsureModule<DeviceState>(engine);
}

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
