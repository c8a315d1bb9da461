#pragma once
// The desktop cannot run: no display, no OpenGL 3.3, a shader the driver refuses, a
// screenshot that cannot be written. The message says which.
#include <stdexcept>

namespace sd {

class DesktopError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace sd
