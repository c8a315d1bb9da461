#pragma once
// A stick on the screen. A drag that starts on the joystick's own rect (its area) moves
// it: the finger's offset from where it pressed, divided by range (in the area's rect
// units), gives two axes from -1 to 1, held within the unit circle; right and up are
// positive. The handle, if set, follows the finger within the range and goes back to
// where it rested on release, when both axes are 0 again.
#include "engine/core/Reflection.h"
#include "engine/input/touch/ControlPointer.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace sd {

class OnScreenJoystick : public Component, public PointerHandler {
  SD_COMPONENT(OnScreenJoystick)
 public:
  Ref<RectTransform> handle;
  float range = 50;

  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }

  bool HandlesDrag() const override { return true; }
  bool DragsFromPress() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override { Release(); }
  void OnValidate(LoadContext& ctx) override;

 private:
  void MoveHandle(const PointerEvent& e);
  void Release();

  ControlPointer pointer_;
  Vec2 value_{0, 0};
  Vec2 pressPosition_{0, 0};
  Vec2 handleRest_{0, 0};
};

}  // namespace sd
