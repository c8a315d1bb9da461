/*
 * Reads one variable through the configuration's lookup if there is one, else through getenv; a
 * miss in the first does not fall back to the second.
 */
#include "engine/device/Environment.h"

#include <cstdlib>

namespace sd {

std::optional<std::string> EnvironmentVariable(const EngineConfig& config, const std::string& name) {
  std::optional<std::string> value;
  if (config.environment) {
    value = config.environment(name);
  } else if (const char* raw = std::getenv(name.c_str())) {
    value = std::string(raw);
  }
  if (value && value->empty()) value.reset();
  return value;
}

}  // namespace sd
