#pragma once
// A patch of screen that reports how fast a finger drags across it: Horizontal and
// Vertical are this frame's motion, in pixels right and up, times kPixelScale and divided
// by the frame's unscaled duration. A look that multiplies them by the frame time so turns
// by the same angle for the same drag at any frame rate. Both are 0 in a frame with no
// motion and while nothing touches the pad.
#include "engine/core/Reflection.h"
#include "engine/input/touch/ControlPointer.h"
#include "engine/ui/PointerHandler.h"

namespace sd {

class OnScreenTouchpad : public Component, public PointerHandler {
  SD_COMPONENT(OnScreenTouchpad)
 public:
  // Per pixel of drag: a finger crosses a small screen in few pixels, so it reads more than a mouse's pixel.
  static constexpr float kPixelScale = 0.1f;

  float Horizontal() const { return Speed().x; }
  float Vertical() const { return Speed().y; }

  bool HandlesDrag() const override { return true; }
  bool DragsFromPress() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override { pointer_.Claim(e, engine()); }
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override { pointer_.Release(); }

 private:
  Vec2 Speed() const;

  ControlPointer pointer_;
  long long motionFrame_ = -1;  // the frame the motion below belongs to
  Vec2 motion_{0, 0};           // pixels, y down
};

}  // namespace sd
