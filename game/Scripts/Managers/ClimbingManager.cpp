/*
 * Hands the player over from walking to climbing in one call, switching off the player's movement
 * and the character controller before it turns the climbing state on.
 */
#include "game/Scripts/Managers/ClimbingManager.h"

#include "engine/physics/CharacterController.h"
#include "game/Scripts/Player/PlayerManager.h"
#include "game/Scripts/Player/PlayerMovement.h"

void ClimbingManager::Reflect(sd::TypeBuilder<ClimbingManager>& t) { t.op("GrabLadder", &ClimbingManager::GrabLadder); }

void ClimbingManager::Awake() { instance = sd::Ref<ClimbingManager>(this, life()); }

void ClimbingManager::GrabLadder(sd::Ref<Ladder> /*_Ladder*/) {
  PlayerManager::instance->SetPlayerMovement(false);
  // The controller is looked up on the player manager's own object, so it has to sit there.
  PlayerManager::instance->gameObject().GetComponentRef<sd::CharacterController>()->setEnabled(false);
  PlayerMovement::instance->SetIsClimbing(true);
}

SD_REGISTER_COMPONENT(ClimbingManager)
