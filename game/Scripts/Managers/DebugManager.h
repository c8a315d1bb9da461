#pragma once
#include <vector>

#include "engine/core/Reflection.h"

// The game scene's tools for testers: the debug menu panel's buttons walk the player through
// a list of places, end the game at once, delete the saved data and open the ads kit's debug
// window; Tab and back-quote freeze the player and free the cursor, and back again.
class DebugManager : public sd::Component {
  SD_COMPONENT(DebugManager)

 public:
  static inline sd::Ref<DebugManager> instance;

  sd::Ref<sd::GameObject> DebugMenu;
  sd::Ref<sd::Transform> Debug_Spawn;   // kept for the scene; nothing reads it
  sd::Ref<sd::Transform> Debug_Spawn2;  // kept for the scene; nothing reads it
  std::vector<sd::Ref<sd::Transform>> ListButtons;
  // Opens the ads kit's debug window when the object starts; it disables nothing.
  bool DisableAllTestObjectsAtStart = false;
  bool ShowDebugMenuInEditor = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ToggleDebugMenu();
  // Toggles the tabbed-out state, as the Tab key does.
  void ShowTable();
  // Puts the player one unit in front of the next place of the list, facing it.
  void TeleportToNextButton();
  // Deletes the save file and every preference; values already read stay until read again.
  void DeleteSaveFile();
  void OnClick_Button_Test1();
  void OnClick_Button_Test2() {}
  void OnClick_Button_Test3() {}
  void OnClick_Button_Test4() {}
  void OnClick_Button_Test5() {}
  void OnClick_Button_Test6();

 private:
  void TabOut();

  bool DebugMenuIsOpen = false;
  bool isInTabbedOut = false;
  int CurrentIndexButtonToTeleportTo = 0;
};
