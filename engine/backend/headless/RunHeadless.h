#pragma once
// `sixdoors --headless`: the run the command line asks for, its errors on standard error.
#include "engine/backend/RunOptions.h"

namespace sd {

// Exit codes of a run.
enum RunExit : int {
  kRunDone = 0,
  kRunFailed = 1,    // the content, the first scene, the scenario or the trace file is bad
  kRunBadUsage = 2,  // the command line asks for something that cannot run
};

// A headless run needs --frames or --seconds unless its scenario has a quit step.
int RunHeadless(const RunOptions& options);

}  // namespace sd
