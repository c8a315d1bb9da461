#pragma once
// A run as the command line asks for it, whichever backend steps its frames: the settings,
// the scenario and the trace file are prepared here, and every error is reported here, on
// standard error, as an exit code.
#include <functional>
#include <string>

#include "engine/backend/GameRunner.h"

namespace sd {

struct RunOptions {
  RunSettings settings;      // settings.engine.project is read from the content when the run starts
  std::string scenarioFile;  // empty: no scenario
  std::string traceFile;     // empty: no trace
};

// Exit codes of a run, whichever backend ran it.
enum RunExit : int {
  kRunDone = 0,
  kRunFailed = 1,    // the content, the first scene, the scenario or the trace file is bad
  kRunBadUsage = 2,  // the command line asks for something that cannot run
};

struct Backend {
  // Nobody can close the run, so it must end by itself: a frame limit or a scenario's quit step.
  bool needsEnd = false;
  // Builds the backend's runner on the prepared settings (their trace is open) and runs it; the
  // exit code. May throw ScenarioError, LoadError or RunError.
  std::function<int(RunSettings settings, Scenario scenario)> play;
};

int RunGame(const RunOptions& options, const Backend& backend);

}  // namespace sd
