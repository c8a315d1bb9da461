#pragma once
// The root of a piece of UI. A canvas on an object with no canvas above it fills the
// screen; switching the component off hides everything below it and stops its touches.
// Root canvases draw in increasing sortingOrder (ties: the one created first below).
// A canvas inside another draws in its place there; switching it off hides its part.
#include "engine/core/Reflection.h"

namespace sd {

class Canvas : public Component {
  SD_COMPONENT(Canvas)
 public:
  int sortingOrder = 0;
};

}  // namespace sd
