#include "engine/backend/headless/RunHeadless.h"
#include "engine/backend/TraceFile.h"

#include <cstdlib>
#include <optional>
#include <iostream>

#include "engine/backend/headless/HeadlessRunner.h"

namespace sd {

int RunHeadless(const RunOptions& options) {
  try {
    HeadlessSettings settings;
    settings.engine = MakeEngineConfig(options);
    settings.engine.echoLog = true;
    // A headless run is the same on every machine: the device language comes from
    // --device-language only, never from this machine's locale.
    settings.engine.environment = [](const std::string& name) -> std::optional<std::string> {
      if (name == "LANGUAGE" || name == "LC_ALL" || name == "LC_MESSAGES" || name == "LANG") return std::nullopt;
      const char* value = std::getenv(name.c_str());
      return value ? std::optional<std::string>(value) : std::nullopt;
    };
    settings.scene = options.scene;
    settings.step = options.step;
    settings.frames = options.frames;
    settings.seconds = options.seconds;
    settings.services = options.services;
    Scenario scenario;
    if (!options.scenarioFile.empty()) scenario = LoadScenarioFile(options.scenarioFile, options.step);
    if (!options.frames && !options.seconds && !scenario.hasQuit()) {
      std::cerr << "error: a headless run needs --frames N, --seconds S or a scenario with a quit step\n";
      return kRunBadUsage;
    }
    TraceFile trace;
    if (!trace.Open(options.traceFile)) return kRunFailed;
    settings.trace = trace.stream();
    HeadlessRunner runner(std::move(settings), std::move(scenario));
    runner.Start();
    runner.Run();
    if (!trace.Finish()) return kRunFailed;
    return kRunDone;
  } catch (const ScenarioError& e) {
    std::cerr << "error: bad scenario: " << e.what() << '\n';
  } catch (const LoadError& e) {
    std::cerr << "error: " << e.what() << '\n';
  }
  return kRunFailed;
}

}  // namespace sd
