#pragma once
// `sixdoors` without --headless: the run the command line asks for, in a window; its
// errors on standard error. Exit codes as RunExit.
#include <string>

#include "engine/backend/RunGame.h"

namespace sd {

// `screenshotFile`: a PNG of frame --frames, written before the run ends there; it needs --frames.
int RunDesktop(const RunOptions& options, const std::string& screenshotFile = {});

}  // namespace sd
