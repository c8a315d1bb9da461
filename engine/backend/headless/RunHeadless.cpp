#include "engine/backend/headless/RunHeadless.h"

#include <fstream>
#include <iostream>

#include "engine/backend/headless/HeadlessRunner.h"

namespace sd {

int RunHeadless(const RunOptions& options) {
  try {
    HeadlessSettings settings;
    settings.engine = MakeEngineConfig(options);
    settings.engine.echoLog = true;
    settings.scene = options.scene;
    settings.step = options.step;
    settings.frames = options.frames;
    settings.seconds = options.seconds;
    Scenario scenario;
    if (!options.scenarioFile.empty()) scenario = LoadScenarioFile(options.scenarioFile, options.step);
    if (!options.frames && !options.seconds && !scenario.hasQuit()) {
      std::cerr << "error: a headless run needs --frames N, --seconds S or a scenario with a quit step\n";
      return kRunBadUsage;
    }
    std::ofstream trace;
    if (!options.traceFile.empty()) {
      trace.open(options.traceFile, std::ios::binary | std::ios::trunc);
      if (!trace) {
        std::cerr << "error: cannot write the trace file " << options.traceFile << '\n';
        return kRunFailed;
      }
      settings.trace = &trace;
    }
    HeadlessRunner runner(std::move(settings), std::move(scenario));
    runner.Start();
    runner.Run();
    trace.flush();
    if (!options.traceFile.empty() && !trace) {
      std::cerr << "error: writing the trace file " << options.traceFile << " failed\n";
      return kRunFailed;
    }
    return kRunDone;
  } catch (const ScenarioError& e) {
    std::cerr << "error: bad scenario: " << e.what() << '\n';
  } catch (const LoadError& e) {
    std::cerr << "error: " << e.what() << '\n';
  }
  return kRunFailed;
}

}  // namespace sd
