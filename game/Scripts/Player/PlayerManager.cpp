#include "game/Scripts/Player/PlayerManager.h"

#include "game/Scripts/Player/MouseLook.h"
#include "game/Scripts/Player/PlayerMovement.h"

using namespace sd;

void PlayerManager::Reflect(TypeBuilder<PlayerManager>& t) { t.op("SetPlayerMovement", &PlayerManager::SetPlayerMovement); }

void PlayerManager::Awake() { instance = Ref<PlayerManager>(this, life()); }

void PlayerManager::Start() {
  // The player starts frozen; the cursor is left as it is until the game frees the player.
  MouseLook::instance->SetPlayerHeadMovement(false);
  PlayerMovement::instance->SetPlayerBodyMovement(false);
}

void PlayerManager::SetPlayerMovement(bool isEnabled) {
  MouseLook::instance->SetPlayerHeadMovement(isEnabled);
  MouseLook::instance->EnableCursorForUI(!isEnabled);
  PlayerMovement::instance->SetPlayerBodyMovement(isEnabled);
}

SD_REGISTER_COMPONENT(PlayerManager)
