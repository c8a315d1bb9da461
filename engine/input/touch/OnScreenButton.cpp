/*
 * Collects a frame's presses and releases in a batch stamped with that frame's number, and answers
 * queries from the batch stamped one frame earlier. Pointer events write through CurrentBatch, and
 * the getters only read. Two batches are kept because a query may run before or after the current
 * frame's first event.
 */
#include "engine/input/touch/OnScreenButton.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace sd {

void OnScreenButton::Reflect(TypeBuilder<OnScreenButton>& t) {
  t.field("pressedColor", &OnScreenButton::pressedColor)
      .state("pointer", &OnScreenButton::pointer_)
      .op("Enable", &OnScreenButton::Enable)
      .op("Disable", &OnScreenButton::Disable);
}

void OnScreenButton::Enable() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void OnScreenButton::Disable() {
  Clear();
  gameObject().SetActive(false);
}

// A press in frame 10 is stamped 10; the first event of frame 11 moves that batch to previous_,
// where Shown still finds it during frame 11.
OnScreenButton::Batch& OnScreenButton::CurrentBatch() {
  const long long frame = engine().time().frameCount;
  if (batch_.frame != frame) {
    previous_ = batch_;
    batch_ = {frame, false, false, pointer_.held()};
  }
  return batch_;
}

const OnScreenButton::Batch* OnScreenButton::Shown() const {
  const long long frame = engine().time().frameCount;
  if (batch_.frame == frame - 1) return &batch_;
  if (batch_.frame == frame && previous_.frame == frame - 1) return &previous_;
  return nullptr;
}

bool OnScreenButton::GetButtonDown() const {
  const Batch* shown = Shown();
  return shown && shown->down;
}

bool OnScreenButton::GetButtonUp() const {
  const Batch* shown = Shown();
  return shown && shown->up;
}

bool OnScreenButton::GetButton() const {
  // Events of this frame show only in the next one.
  return batch_.frame == engine().time().frameCount ? batch_.heldBefore : pointer_.held();
}

void OnScreenButton::OnPointerDown(const PointerEvent& e) {
  Batch& batch = CurrentBatch();  // before the claim: it notes whether the button was held
  if (!pointer_.Claim(e, engine())) return;
  batch.down = true;
  SetLook(true);
}

void OnScreenButton::OnPointerUp(const PointerEvent& e) {
  if (!pointer_.Holds(e)) return;
  // Recorded before the release, so that a batch opened by this event still notes heldBefore as
  // true.
  CurrentBatch().up = true;
  pointer_.Release();
  SetLook(false);
}

void OnScreenButton::SetLook(bool pressed) {
  auto* image = GetComponent<Image>();
  if (!image) return;
  if (pressed) {
    untouchedColor_ = image->color;
    image->color = {untouchedColor_.r * pressedColor.r, untouchedColor_.g * pressedColor.g, untouchedColor_.b * pressedColor.b,
                    untouchedColor_.a * pressedColor.a};
  } else {
    image->color = untouchedColor_;
  }
}

void OnScreenButton::Clear() {
  // The look is restored only while held, since otherwise untouchedColor_ may be stale or never
  // set; hence this comes before the release.
  if (pointer_.held()) SetLook(false);
  pointer_.Release();
  batch_ = previous_ = {};
}

SD_REGISTER_COMPONENT(OnScreenButton)

}  // namespace sd
