#pragma once
// A target for the interaction ray that counts the presses it receives.
#include "engine/core/Reflection.h"
#include "game/Scripts/General/I_Interactable.h"

class TestInteractable : public sd::Component, public I_Interactable {
  SD_COMPONENT(TestInteractable)
 public:
  int presses = 0;
  void OnInteract() override { ++presses; }
};
