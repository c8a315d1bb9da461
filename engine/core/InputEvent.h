#pragma once
// Raw input as the platform delivers it, before the input module turns it into axes,
// keys, buttons and touches. Backends (scenario steps, the desktop's SDL events) queue
// events on the engine; the input module takes them at the start of the frame.
#include <string>

#include "engine/core/Math.h"

namespace sd {

struct InputEvent {
  enum class Kind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Pointer, TouchDown, TouchMove, TouchUp, Tap };
  Kind kind = Kind::KeyDown;
  std::string name;  // key name ("W", "Left Shift"), mouse button ("left", "right"), or a UI path for Tap
  Vec2 value{0, 0};  // mouse motion in pixels (positive y is up), or a position from the top left in pixels
  int id = 0;        // touch id
};

}  // namespace sd
