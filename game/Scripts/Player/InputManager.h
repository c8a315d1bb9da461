#pragma once
// Enables the action map "InGame", which holds the sprint and crouch actions.
#include "engine/core/Reflection.h"
#include "engine/input/InputActionFields.h"

class InputManager : public sd::Component {
  SD_COMPONENT(InputManager)

 public:
  sd::InputActionAssetRef FPSActions;

  void Awake() override;

 private:
  sd::InputActionMap* InGame_ActionMap = nullptr;
};
