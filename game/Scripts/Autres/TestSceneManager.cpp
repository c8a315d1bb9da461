/*
 * Start caps the frame rate and launches the sequence that frees the player; the button handler
 * stands apart from both.
 */
#include "game/Scripts/Autres/TestSceneManager.h"

#include "engine/core/Engine.h"
#include "game/Scripts/Player/MouseLook.h"
#include "game/Scripts/Player/PlayerManager.h"

using namespace sd;

void TestSceneManager::Reflect(TypeBuilder<TestSceneManager>& t) {
  t.op("OnClickButton_LoadGame", &TestSceneManager::OnClickButton_LoadGame);
}

void TestSceneManager::Start() {
  // The cap belongs to the application, not the scene, so it outlasts the load of the game until
  // something sets another rate.
  Application::SetTargetFrameRate(60);
  StartSequence(FreePlayer());
}

Sequence TestSceneManager::FreePlayer() {
  // Both instances used below must be set by the end of this wait.
  co_await WaitForFrame();
  PlayerManager::instance->SetPlayerMovement(true);
  MouseLook::instance->SetPlayerHeadMovement(true);
}

void TestSceneManager::OnClickButton_LoadGame() { SceneManager::LoadScene("Game"); }

SD_REGISTER_COMPONENT(TestSceneManager)
