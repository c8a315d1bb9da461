#pragma once
// The device's state, owned by the engine: facts read when first asked for, the openers
// started for addresses, and the quality level. The Device and QualitySettings functions reach it.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace sd {

class DeviceModule : public EngineModule {
 public:
  explicit DeviceModule(Engine& engine);
  ~DeviceModule() override;

  int memoryMb();
  const std::string& language();
  void OpenUrl(std::string_view address);
  int quality() const { return quality_; }
  bool SetQuality(int index);

 private:
  int ReadMemoryMb() const;
  // Openers hand the address on and exit; collect the ones that have, without waiting.
  void ReapOpeners();

  Engine& engine_;
  std::optional<int> memoryMb_;
  std::optional<std::string> language_;
  std::vector<pid_t> openers_;
  int quality_;
};

}  // namespace sd
