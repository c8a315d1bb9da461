#pragma once
// A backend cannot run: the desktop's DesktopError (no display, no OpenGL 3.3, a screenshot
// that cannot be written). The message says why; the run exits 1.
#include <stdexcept>

namespace sd {

class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace sd
