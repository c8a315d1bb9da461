/*
 * Turns the drag of one claimed pointer into a stick value and moves the handle to match. The
 * press records where the finger and the handle started, each drag computes from those starting
 * points instead of adding up deltas, and release or disabling resets both value and handle.
 */
#include "engine/input/touch/OnScreenJoystick.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiModule.h"

namespace sd {

void OnScreenJoystick::Reflect(TypeBuilder<OnScreenJoystick>& t) {
  t.field("handle", &OnScreenJoystick::handle)
      .field("range", &OnScreenJoystick::range)
      .state("pointer", &OnScreenJoystick::pointer_)
      .state("value", &OnScreenJoystick::value_);
}

void OnScreenJoystick::OnValidate(LoadContext& ctx) {
  // Written as a negation so that NaN fails too.
  if (!(range > 0)) ctx.Fail("field 'range': expected a positive number of pixels, got " + Json(range).dump());
}

void OnScreenJoystick::OnPointerDown(const PointerEvent& e) {
  if (!pointer_.Claim(e, engine())) return;
  pressPosition_ = e.position;
  if (handle.alive()) handleRest_ = handle->anchoredPosition;
}

void OnScreenJoystick::OnDrag(const PointerEvent& e) {
  if (!pointer_.Holds(e)) return;
  const Vec2 scale = e.ui->PlacementOf(gameObject()).scale;
  if (scale.x <= 0 || scale.y <= 0) return;  // a rect scaled to nothing shows no stick
  // Screen pixels (y down) to the area's rect units (y up).
  const Vec2 offset = (e.position - pressPosition_) / scale;
  // With range 50 and scale 2, a drag of 60 pixels right gives 60 / 2 / 50 = 0.6.
  value_ = Vec2(offset.x, -offset.y) / range;
  if (glm::length(value_) > 1) value_ = glm::normalize(value_);
  MoveHandle(e);
}

void OnScreenJoystick::MoveHandle(const PointerEvent& e) {
  if (!handle.alive()) return;
  // The handle's anchoredPosition is in its parent's rect units: its own scale does not move it.
  const Vec2 areaScale = e.ui->PlacementOf(gameObject()).scale;
  const Vec2 handleScale = e.ui->PlacementOf(handle->gameObject()).scale;
  if (handleScale.x == 0 || handleScale.y == 0) return;
  const Vec3 own = handle->transform().localScale();
  // Dividing out the handle's own scale leaves its parent's, which turns pixels into the units of
  // anchoredPosition.
  const Vec2 parentScale = handleScale / Vec2(own.x, own.y);
  handle->anchoredPosition = handleRest_ + value_ * range * areaScale / parentScale;
}

void OnScreenJoystick::OnPointerUp(const PointerEvent& e) {
  if (pointer_.Holds(e)) Release();
}

void OnScreenJoystick::Release() {
  // Without a hold, handleRest_ may be outdated or unset, so the handle stays put.
  if (pointer_.held() && handle.alive()) handle->anchoredPosition = handleRest_;
  pointer_.Release();
  value_ = {0, 0};
}

SD_REGISTER_COMPONENT(OnScreenJoystick)

}  // namespace sd
