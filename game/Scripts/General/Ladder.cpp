/*
 * One sequence carries the whole climb, and its waits keep movement, fades, sound and teleport in
 * step. The waits add up to 0.3 + 1.3 + 0.1 = 1.7 s and one frame.
 */
#include "game/Scripts/General/Ladder.h"

#include "engine/core/Transform.h"
#include "game/Scripts/Managers/FadeManager.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Player/PlayerManager.h"
#include "game/Scripts/Player/PlayerMovement.h"

void Ladder::Reflect(sd::TypeBuilder<Ladder>& t) {
  t.state("isClimbing", &Ladder::isClimbing)
      .field("TopExit", &Ladder::TopExit)
      .field("BottomExit", &Ladder::BottomExit)
      .state("AudioSource_Ladder", &Ladder::AudioSource_Ladder);
}

void Ladder::Awake() { AudioSource_Ladder = gameObject().GetComponentRef<sd::AudioSource>(); }

void Ladder::OnInteract() { StartSequence(UseLadder()); }

sd::Sequence Ladder::UseLadder() {
  // A use during a climb ends here, so two sequences never move the player at once.
  if (isClimbing) co_return;
  isClimbing = true;
  PlayerManager::instance->SetPlayerMovement(false);
  FadeManager::instance->FadeToBlack(0.3f);
  // As long as the fade, so the screen is black before the sound and the teleport.
  co_await sd::WaitForSeconds(0.3f);

  AudioSource_Ladder->Play();
  co_await sd::WaitForSeconds(1.3f);

  // The frozen player still stands where the ladder was used.
  const sd::Transform& exit = FartherExit(PlayerManager::instance->transform().position());
  GameManager::instance->TeleportPlayerToPositionAndRotation(exit.position(), exit.rotation());
  FadeManager::instance->FadeToWhite(0.3f);
  // Shorter than the 0.3 s fade, so the player can move again while the picture is still coming
  // back.
  co_await sd::WaitForSeconds(0.1f);

  PlayerManager::instance->SetPlayerMovement(true);
  co_await sd::WaitForFrame();

  // No step over one that is still sounding.
  if (!PlayerMovement::instance->AudioSource_Footsteps->isPlaying()) PlayerMovement::instance->PlayFootstep();
  // Cleared last; until then the ladder ignores further uses.
  isClimbing = false;
}

sd::Transform& Ladder::FartherExit(sd::Vec3 player) const {
  // With the foot at height 0, the top at 4 and the player at 1 straight between them, dTop is 3
  // and dBottom 1, so the top is chosen.
  const float dTop = glm::distance(player, TopExit->position());
  const float dBottom = glm::distance(player, BottomExit->position());
  return dTop > dBottom ? *TopExit : *BottomExit;
}

SD_REGISTER_COMPONENT(Ladder)
