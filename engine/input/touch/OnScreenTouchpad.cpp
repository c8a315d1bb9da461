/*
 * Adds up the held pointer's drag deltas within a frame and turns the sum into a speed when asked.
 */
#include "engine/input/touch/OnScreenTouchpad.h"

#include "engine/core/Engine.h"

namespace sd {

void OnScreenTouchpad::Reflect(TypeBuilder<OnScreenTouchpad>& t) {
  t.state("pointer", &OnScreenTouchpad::pointer_);
}

void OnScreenTouchpad::OnDrag(const PointerEvent& e) {
  if (!pointer_.Holds(e)) return;
  const long long frame = engine().time().frameCount;
  if (motionFrame_ != frame) {
    motionFrame_ = frame;
    motion_ = {0, 0};
  }
  motion_ += e.delta;
}

void OnScreenTouchpad::OnPointerUp(const PointerEvent& e) {
  if (pointer_.Holds(e)) pointer_.Release();
}

// The frame check makes old motion read as zero without a reset. 20 pixels right in 0.02 s give 20
// * 0.1 / 0.02 = 100.
Vec2 OnScreenTouchpad::Speed() const {
  const TimeState& time = engine().time();
  if (motionFrame_ != time.frameCount || time.unscaledDeltaTime <= 0) return {0, 0};
  return Vec2(motion_.x, -motion_.y) * kPixelScale / time.unscaledDeltaTime;
}

SD_REGISTER_COMPONENT(OnScreenTouchpad)

}  // namespace sd
