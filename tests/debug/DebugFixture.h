#pragma once
// Runs of the game's own scenes as testers start them, and the player's and cursor's state.
#include <string>
#include <vector>

#include "engine/input/Cursor.h"
#include "game/Scripts/Managers/DebugManager.h"
#include "tests/support/SceneRun.h"

namespace debugtest {

// What the platform reports to a run.
struct Platform {
  bool editor = false;
  bool phone = false;
  bool debug = true;  // --debug
};

inline sd::RunSettings GameSettings(const std::string& scene, Platform platform = {}) {
  sd::RunSettings settings = testsupport::Settings(scene);
  settings.engine.editor = platform.editor;
  settings.engine.phone = platform.phone;
  settings.engine.debug = platform.debug;
  return settings;
}

class DebugTest : public testsupport::RunTest {
 protected:
  // The game scene, run until its start has given the player control (one frame and 2 s).
  void StartGame(Platform platform = {}) {
    Start(GameSettings("Game", platform));
    RunUntil(2.2);
  }
  DebugManager& Debug() { return Get<DebugManager>("DebugManager"); }
  // One frame with these keys pressed in it, then one with them released.
  void Press(const std::vector<const char*>& keys) {
    for (const char* key : keys) Key(key, true);
    Frame();
    for (const char* key : keys) Key(key, false);
    Frame();
  }
  bool PlayerFree() { return Flag("Player", "PlayerMovement", "canMove") && Flag("Player", "MouseLook", "canLook"); }
  bool TabbedOut() { return Flag("DebugManager", "DebugManager", "isInTabbedOut"); }
  sd::CursorState Cursor() { return {sd::Cursor::lockState(), sd::Cursor::visible()}; }
};

}  // namespace debugtest
