#pragma once
// The desktop cannot run: no display, no OpenGL 3.3, a shader the driver refuses, a
// screenshot that cannot be written. The message says which.
#include "engine/backend/RunError.h"

namespace sd {

class DesktopError : public RunError {
 public:
  using RunError::RunError;
};

}  // namespace sd
