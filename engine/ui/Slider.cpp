/*
 * Keeps a number in a range and mirrors it in the anchors of the fill and handle rects. Presses
 * and drags become a value in SetFromPointer and join code's own calls in setValue, which
 * constrains, stores, updates the visuals and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <stdexcept>

#include "engine/ui/UiModule.h"

namespace sd {

void Slider::Reflect(TypeBuilder<Slider>& t) {
  t.field("minValue", &Slider::minValue_)
      .field("maxValue", &Slider::maxValue_)
      .field("wholeNumbers", &Slider::wholeNumbers_)
      .field("value", &Slider::value_)
      .field("interactable", &Slider::interactable)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged)
      .op("SetValue", &Slider::setValue);
}

float Slider::Constrain(float value) const {
  value = Clamp(value, minValue_, maxValue_);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::setValue(float value) {
  const float constrained = Constrain(value);
  // Compares the constrained value: at 1 in a range of 0 to 1, setting 5 gives 1 again and runs no
  // listeners.
  if (constrained == value_) return;
  value_ = constrained;
  UpdateVisuals();
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Constrain(value);
  UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
  if (min > max) throw std::invalid_argument("Slider::SetRange: the minimum " + std::to_string(min) + " is above the maximum " + std::to_string(max));
  minValue_ = min;
  maxValue_ = max;
  // The bounds must be stored first, since Constrain reads them. Going from 0–10 to 0–5 turns a
  // value of 8 into 5 and notifies.
  setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  setValue(value_);
}

// An empty range gives 0 instead of dividing by zero.
float Slider::normalizedValue() const { return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0; }

void Slider::SetFromPointer(const PointerEvent& e) {
  const ScreenRect rect = e.ui->RectOf(gameObject());
  const float width = rect.size().x;
  if (width <= 0) return;
  // For a rect 200 pixels wide starting at x = 100, a pointer at 150 gives 0.25, or 2.5 in a range
  // of 0 to 10.
  setValue(Lerp(minValue_, maxValue_, Clamp01((e.position.x - rect.min.x) / width)));
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (fillRect.alive()) {
    fillRect->anchorMin.x = 0;
    fillRect->anchorMax.x = t;
  }
  if (handleRect.alive()) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
}

void Slider::OnValidate(LoadContext& ctx) {
  if (minValue_ > maxValue_)
    ctx.Fail("field 'minValue': " + Json(minValue_).dump() + " is above maxValue " + Json(maxValue_).dump());
  // A saved value outside the range is held in it, as code setting it would be.
  value_ = Constrain(value_);
}

SD_REGISTER_COMPONENT(Slider)

}  // namespace sd
