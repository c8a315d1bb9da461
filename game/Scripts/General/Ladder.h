#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"
#include "game/Scripts/General/I_Interactable.h"

// A ladder: using it fades out, plays the climbing sound, moves the player to the exit
// farther from where they stand, fades back in and frees the player.
class Ladder : public sd::Component, public I_Interactable {
  SD_COMPONENT(Ladder)

 public:
  sd::Ref<sd::Transform> TopExit;
  sd::Ref<sd::Transform> BottomExit;

  void Awake() override;
  void OnInteract() override;

 private:
  sd::Sequence UseLadder();
  // The exit farther from `player`; the foot on a tie.
  sd::Transform& FartherExit(sd::Vec3 player) const;

  bool isClimbing = false;
  sd::Ref<sd::AudioSource> AudioSource_Ladder;
};
