#pragma once
#include "engine/core/Reflection.h"
#include "game/Scripts/General/Ladder.h"

// The climbing hand-off a scene can bind: freezes the player and puts the body into its
// climbing mode, which lasts until a teleport.
class ClimbingManager : public sd::Component {
  SD_COMPONENT(ClimbingManager)

 public:
  // The current game scene's manager; it outlives its scene as a dead reference.
  static inline sd::Ref<ClimbingManager> instance;

  void Awake() override;
  // The ladder is not used: the body climbs wherever it stands.
  void GrabLadder(sd::Ref<Ladder> _Ladder);
};
