#pragma once
// Switches pages: a button bound to ToggleObjects shows one list of objects, then hides
// another. It keeps no state, so pressing it again gives the same result.
#include <vector>

#include "engine/core/Reflection.h"

class UI_EnableDisableToggle : public sd::Component {
  SD_COMPONENT(UI_EnableDisableToggle)

 public:
  std::vector<sd::Ref<sd::GameObject>> ObjectsToEnable;
  std::vector<sd::Ref<sd::GameObject>> ObjectsToDisable;

  void ToggleObjects();
};
