/*
 * Looks up the map "InGame" in the assigned input asset when the component wakes and enables it;
 * if the map is missing, the pointer stays null and a warning is logged.
 */
#include "game/Scripts/Player/InputManager.h"

#include "engine/core/Log.h"

using namespace sd;

void InputManager::Reflect(TypeBuilder<InputManager>& t) {
  t.field("FPSActions", &InputManager::FPSActions).state("InGame_ActionMap", &InputManager::InGame_ActionMap);
}

void InputManager::Awake() {
  InGame_ActionMap = FPSActions->FindActionMap("InGame");
  if (!InGame_ActionMap) {
    Log::Warning("InputManager: the action asset " + FPSActions->label() + " has no map \"InGame\"; sprint and crouch stay off",
                 &gameObject());
    return;
  }
  InGame_ActionMap->Enable();
}

SD_REGISTER_COMPONENT(InputManager)
