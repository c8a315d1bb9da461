#pragma once
// What game code asks of the keyboard and mouse this frame. Keys go by their SDL names
// ("W", "Left Shift", "Tab", "`"); mouse buttons by number (0 left, 1 right, 2 middle).
// Down and up are true only in the frame the change arrived; held stays true across frames.
// An unknown key, button or axis name throws std::invalid_argument.
#include <string_view>

#include "engine/core/Math.h"

namespace sd::Input {

bool GetKey(std::string_view key);
bool GetKeyDown(std::string_view key);
bool GetKeyUp(std::string_view key);

bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

// "Horizontal" (D or Right minus A or Left) and "Vertical" (W or Up minus S or Down):
// -1, 0 or 1 with no ramp. "Mouse X" and "Mouse Y": this frame's motion in pixels times
// project.json's mouseAxisScale (0.02), positive to the right and up.
float GetAxis(std::string_view axis);

// Where the pointer is, in pixels from the window's top left.
Vec2 mousePosition();

}  // namespace sd::Input
