/*
 * Applies two lists of objects in a fixed order, and an empty list simply does nothing.
 */
#include "game/Scripts/UI/UI_EnableDisableToggle.h"

void UI_EnableDisableToggle::Reflect(sd::TypeBuilder<UI_EnableDisableToggle>& t) {
  t.field("ObjectsToEnable", &UI_EnableDisableToggle::ObjectsToEnable)
      .field("ObjectsToDisable", &UI_EnableDisableToggle::ObjectsToDisable)
      .op("ToggleObjects", &UI_EnableDisableToggle::ToggleObjects);
}

void UI_EnableDisableToggle::ToggleObjects() {
  for (const auto& object : ObjectsToEnable) object->SetActive(true);
  // Runs second, so an object named in both lists ends up hidden.
  for (const auto& object : ObjectsToDisable) object->SetActive(false);
}

SD_REGISTER_COMPONENT(UI_EnableDisableToggle)
