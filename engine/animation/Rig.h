#pragma once
// A rig of the animation rigging kit: its weight (0 = off, 1 = full) scales every aim
// constraint on its object and below it.
#include "engine/core/Reflection.h"

namespace sd {

class Rig : public Component {
  SD_COMPONENT(Rig)

 public:
  float weight = 1;
};

}  // namespace sd
