#pragma once
// Applies to its object and everything below it: alpha multiplies their colours;
// interactable false makes their controls ignore the pointer (a touch on them is still
// caught, so it does not reach what lies under them); blocksRaycasts false lets the
// pointer pass through their images to what lies below.
#include "engine/animation/AnimatedFloats.h"
#include "engine/core/Reflection.h"

namespace sd {

// Its "alpha" is an animated float, so a dialog's animator can fade it.
class CanvasGroup : public Component, public AnimatedFloats {
  SD_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void OnValidate(LoadContext& ctx) override;

  std::optional<float> GetAnimatedFloat(std::string_view name) const override;
  bool SetAnimatedFloat(std::string_view name, float value) override;
};

}  // namespace sd
