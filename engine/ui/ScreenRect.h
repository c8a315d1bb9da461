#pragma once
// A rectangle on the screen in pixels from the top left (y down), as pointer and touch
// positions are given.
#include "engine/core/Math.h"

namespace sd {

struct ScreenRect {
  Vec2 min{0, 0};  // top left
  Vec2 max{0, 0};  // bottom right

  Vec2 size() const { return max - min; }
  Vec2 center() const { return 0.5f * (min + max); }
  // The top and left edges belong to the rectangle, the bottom and right ones do not.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

}  // namespace sd
