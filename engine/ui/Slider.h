#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging across
// the slider's rect (left is the minimum). onValueChanged runs with the new value
// whenever the value changes, also when code sets it, and never when it is set to the
// value it has. Values are held within the range (and rounded with wholeNumbers).
// The optional fill and handle rects follow the value along x, as anchors.
#include "engine/core/Reflection.h"
#include "engine/ui/FloatEventList.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace sd {

class Slider : public Component, public PointerHandler {
  SD_COMPONENT(Slider)
 public:
  FloatEventList onValueChanged;
  bool interactable = true;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  void setValue(float value);
  // Sets the value without running onValueChanged.
  void SetValueWithoutNotify(float value);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Throws std::invalid_argument when min is above max; the value is held in the new range.
  void SetRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool whole);
  // The value's place in the range, 0 at the minimum and 1 at the maximum.
  float normalizedValue() const;

  bool IsInteractable() const override { return interactable; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e); }
  void OnDrag(const PointerEvent& e) override { SetFromPointer(e); }

  void Start() override { UpdateVisuals(); }
  void OnValidate(LoadContext& ctx) override;

 private:
  float Constrain(float value) const;
  void SetFromPointer(const PointerEvent& e);
  void UpdateVisuals();

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace sd
