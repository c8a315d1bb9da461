#include "engine/save/DataFolder.h"

#include "engine/device/Environment.h"

namespace sd {

std::string DataFolder(const EngineConfig& config) {
  if (!config.dataDir.empty()) return config.dataDir;
  // The XDG rules ignore a relative data home.
  if (auto home = EnvironmentVariable(config, "XDG_DATA_HOME"); home && home->front() == '/') return *home + "/sixdoors";
  if (auto home = EnvironmentVariable(config, "HOME")) return *home + "/.local/share/sixdoors";
  return {};
}

}  // namespace sd
