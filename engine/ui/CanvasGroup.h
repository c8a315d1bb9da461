#pragma once
// Applies to its object and everything below it: alpha multiplies their colours;
// interactable false makes their controls ignore the pointer (a touch on them is still
// caught, so it does not reach what lies under them); blocksRaycasts false lets the
// pointer pass through their images to what lies below.
#include "engine/core/Reflection.h"

namespace sd {

class CanvasGroup : public Component {
  SD_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void OnValidate(LoadContext& ctx) override;
};

}  // namespace sd
