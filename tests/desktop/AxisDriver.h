#pragma once
// A stand-in for the player: it locks the cursor, walks its object along the keyboard's
// axes and turns it by the mouse's, and traces a "drive" line for every frame with input
// (a left click included).
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace desktoptest {

class AxisDriver : public sd::Component {
  SD_COMPONENT(AxisDriver)
 public:
  float speed = 2;      // metres a second per unit of axis
  float turnSpeed = 2;  // degrees of yaw per unit of "Mouse X"
  void Start() override;
  void Update() override;
};

}  // namespace desktoptest
