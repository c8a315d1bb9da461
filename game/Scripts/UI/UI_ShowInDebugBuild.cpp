/*
 * Decides once, in Awake, whether its object stays on; nothing checks again later.
 */
#include "game/Scripts/UI/UI_ShowInDebugBuild.h"

#include "engine/core/Engine.h"

void UI_ShowInDebugBuild::Reflect(sd::TypeBuilder<UI_ShowInDebugBuild>&) {}

void UI_ShowInDebugBuild::Awake() {
  if (!sd::Application::isDebugBuild()) gameObject().SetActive(false);
}

SD_REGISTER_COMPONENT(UI_ShowInDebugBuild)
