/*
 * Start captures and hides the cursor once, and Update then turns each frame's axis readings into
 * a step and a yaw of the object's own transform.
 */
#include "tests/desktop/AxisDriver.h"

#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

namespace desktoptest {

void AxisDriver::Reflect(sd::TypeBuilder<AxisDriver>& t) {
  t.field("speed", &AxisDriver::speed).field("turnSpeed", &AxisDriver::turnSpeed);
}

void AxisDriver::Start() {
  sd::Cursor::SetLockState(sd::CursorLockMode::Locked);
  sd::Cursor::SetVisible(false);
}

void AxisDriver::Update() {
  const float h = sd::Input::GetAxis("Horizontal"), v = sd::Input::GetAxis("Vertical");
  const float mouseX = sd::Input::GetAxis("Mouse X");
  const bool click = sd::Input::GetMouseButtonDown(0);
  if (h == 0 && v == 0 && mouseX == 0 && !click) return;
  sd::Transform& t = gameObject().transform();
  // The step follows the heading from before this frame's turn: v = 1 held for 0.3 s at speed 2
  // gives 0.6 m.
  t.setLocalPosition(t.localPosition() + (t.right() * h + t.forward() * v) * (speed * sd::Time::deltaTime()));
  // The turn takes no deltaTime.
  t.setLocalEulerAngles(t.localEulerAngles() + sd::Vec3{0, mouseX * turnSpeed, 0});
  sd::Engine::Current().trace().Emit("drive", {{"horizontal", h}, {"vertical", v}, {"mouseX", mouseX}, {"click", click}});
}

SD_REGISTER_COMPONENT(AxisDriver)

}  // namespace desktoptest
