#include "engine/backend/headless/RunHeadless.h"

#include <cstdlib>
#include <optional>

namespace sd {

namespace {

// A headless run is the same on every machine: the device language comes from
// --device-language only, never from this machine's locale.
std::optional<std::string> EnvironmentWithoutLocale(const std::string& name) {
  if (name == "LANGUAGE" || name == "LC_ALL" || name == "LC_MESSAGES" || name == "LANG") return std::nullopt;
  const char* value = std::getenv(name.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

int RunHeadless(const RunOptions& options) {
  Backend headless;
  headless.needsEnd = true;
  headless.play = [](RunSettings settings, Scenario scenario) {
    settings.engine.environment = EnvironmentWithoutLocale;
    GameRunner runner(std::move(settings), std::move(scenario));
    runner.Start();
    runner.Run();
    return static_cast<int>(kRunDone);
  };
  return RunGame(options, headless);
}

}  // namespace sd
