/*
 * Prepares a run in a fixed order: project settings, scenario, check for an end, trace file, then
 * the backend's play. The three error types caught here become a message and kRunFailed, while
 * play's own exit code is returned if the trace also finishes well.
 */
#include "engine/backend/RunGame.h"

#include <iostream>

#include "engine/backend/RunError.h"
#include "engine/backend/TraceFile.h"

namespace sd {

int RunGame(const RunOptions& options, const Backend& backend) {
  try {
    RunSettings settings = options.settings;
    settings.engine.project = ProjectSettings::Load(settings.engine.contentDir + "/assets/project.json");
    settings.engine.echoLog = true;
    Scenario scenario;
    if (!options.scenarioFile.empty()) scenario = LoadScenarioFile(options.scenarioFile, settings.step);
    // Comes before the trace is opened, so a refused run does not empty an existing trace file.
    if (backend.needsEnd && !settings.frames && !settings.seconds && !scenario.hasQuit()) {
      std::cerr << "error: a headless run needs --frames N, --seconds S or a scenario with a quit step\n";
      return kRunBadUsage;
    }
    TraceFile trace;
    if (!trace.Open(options.traceFile)) return kRunFailed;
    // The stream belongs to the local trace, so it is valid only until this function returns.
    settings.trace = trace.stream();
    const int exitCode = backend.play(std::move(settings), std::move(scenario));
    if (!trace.Finish()) return kRunFailed;
    return exitCode;
  } catch (const ScenarioError& e) {
    std::cerr << "error: bad scenario: " << e.what() << '\n';
  } catch (const LoadError& e) {
    std::cerr << "error: " << e.what() << '\n';
  } catch (const RunError& e) {
    std::cerr << "error: " << e.what() << '\n';
  }
  return kRunFailed;
}

}  // namespace sd
