/*
 * Runs the testers' shortcuts from key presses and panel buttons. Three values carry the state
 * between presses: whether the panel is open, whether the player is tabbed out, and which place
 * comes next. Most of the work is passed on, to the player manager for movement, to the game
 * manager for teleports and the early end, and to the save store and the ads kit.
 */
#include "game/Scripts/Managers/DebugManager.h"

#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/save/SaveStore.h"
#include "engine/services/Services.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Player/PlayerManager.h"

void DebugManager::Reflect(sd::TypeBuilder<DebugManager>& t) {
  t.field("DebugMenu", &DebugManager::DebugMenu)
      .field("Debug_Spawn", &DebugManager::Debug_Spawn)
      .field("Debug_Spawn2", &DebugManager::Debug_Spawn2)
      .field("ListButtons", &DebugManager::ListButtons)
      .field("DisableAllTestObjectsAtStart", &DebugManager::DisableAllTestObjectsAtStart)
      .field("ShowDebugMenuInEditor", &DebugManager::ShowDebugMenuInEditor)
      .state("DebugMenuIsOpen", &DebugManager::DebugMenuIsOpen)
      .state("isInTabbedOut", &DebugManager::isInTabbedOut)
      .state("CurrentIndexButtonToTeleportTo", &DebugManager::CurrentIndexButtonToTeleportTo)
      .op("ToggleDebugMenu", &DebugManager::ToggleDebugMenu)
      .op("ShowTable", &DebugManager::ShowTable)
      .op("TeleportToNextButton", &DebugManager::TeleportToNextButton)
      .op("DeleteSaveFile", &DebugManager::DeleteSaveFile)
      .op("OnClick_Button_Test1", &DebugManager::OnClick_Button_Test1)
      .op("OnClick_Button_Test2", &DebugManager::OnClick_Button_Test2)
      .op("OnClick_Button_Test3", &DebugManager::OnClick_Button_Test3)
      .op("OnClick_Button_Test4", &DebugManager::OnClick_Button_Test4)
      .op("OnClick_Button_Test5", &DebugManager::OnClick_Button_Test5)
      .op("OnClick_Button_Test6", &DebugManager::OnClick_Button_Test6);
}

// There is no test for an earlier instance: the latest one to wake takes over the reference.
void DebugManager::Awake() { instance = sd::Ref<DebugManager>(this, life()); }

void DebugManager::Start() {
  if (DisableAllTestObjectsAtStart) engine().module<sd::Services>().ads().ShowDebugWindow();
  // Only the editor hides the panel here, and only with the flag off; elsewhere it keeps the state
  // it has in the scene.
  if (sd::Application::isEditor() && !ShowDebugMenuInEditor) DebugMenu->SetActive(false);
}

void DebugManager::Update() {
  // Both keys in one frame toggle twice, leaving the state as it was.
  if (sd::Input::GetKeyDown("Tab")) TabOut();
  if (sd::Input::GetKeyDown("`")) TabOut();
}

void DebugManager::ToggleDebugMenu() {
  // The flag starts clear whatever the panel's state in the scene, so a panel saved as shown
  // stays shown at the first press.
  DebugMenuIsOpen = !DebugMenuIsOpen;
  DebugMenu->SetActive(DebugMenuIsOpen);
}

void DebugManager::ShowTable() { TabOut(); }

void DebugManager::TabOut() {
  isInTabbedOut = !isInTabbedOut;
  // The cursor lines have to follow this call, since the player switch deals with the cursor too
  // and the last one to set it wins.
  PlayerManager::instance->SetPlayerMovement(!isInTabbedOut);
  // Set here rather than left to the player switch, which keeps the cursor free under touch input.
  if (isInTabbedOut) {
    // In the editor the cursor must be able to leave the game view for the other panels; in a
    // build it stays within the window.
    sd::Cursor::SetLockState(sd::Application::isEditor() ? sd::CursorLockMode::None : sd::CursorLockMode::Confined);
    sd::Cursor::SetVisible(true);
  } else {
    sd::Cursor::SetLockState(sd::CursorLockMode::Locked);
    sd::Cursor::SetVisible(false);
  }
}

void DebugManager::TeleportToNextButton() {
  // With an empty list, index 0 would already read past the end.
  if (ListButtons.empty()) return;
  const sd::Transform& target = *ListButtons[CurrentIndexButtonToTeleportTo];
  const sd::Vec3 forward = target.forward();
  // A place at (0, 0, 5) with forward (0, 0, 1) puts the player at (0, 0, 6), looking along (0, 0,
  // -1), back at the place.
  GameManager::instance->TeleportPlayerToPositionAndRotation(target.position() + forward, sd::LookRotation(-forward));
  // The index moves on after the teleport, so the first press uses place 0. With three places it
  // runs 0, 1, 2, then reaches 3, which is above 3 - 1, and returns to 0.
  CurrentIndexButtonToTeleportTo++;
  if (CurrentIndexButtonToTeleportTo > static_cast<int>(ListButtons.size()) - 1) CurrentIndexButtonToTeleportTo = 0;
}

void DebugManager::DeleteSaveFile() {
  sd::Log::Info("Debug: deleted the save file and the preferences");
  // The save file and the preferences are separate stores, so each needs its own call.
  sd::SaveStore::DeleteFile();
  sd::Prefs::DeleteAll();
}

void DebugManager::OnClick_Button_Test1() { engine().module<sd::Services>().ads().ShowDebugWindow(); }

void DebugManager::OnClick_Button_Test6() { GameManager::instance->DebugEndGame(); }

SD_REGISTER_COMPONENT(DebugManager)
