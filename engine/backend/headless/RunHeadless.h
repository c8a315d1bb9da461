#pragma once
// `sixdoors --headless`: the run the command line asks for, its errors on standard error.
#include "engine/backend/RunGame.h"

namespace sd {

// A headless run needs --frames or --seconds unless its scenario has a quit step.
int RunHeadless(const RunOptions& options);

}  // namespace sd
