#pragma once
#include "engine/core/Reflection.h"
#include "game/Scripts/Managers/ReverbType.h"

// A reverb zone: the player's entry selects the zone's snapshot, the exit the other one.
// It never switches itself off.
class OnTriggerEvents_Reverb : public sd::Component {
  SD_COMPONENT(OnTriggerEvents_Reverb)

 public:
  ::ReverbType ReverbType = ::ReverbType::High;

  void OnTriggerEnter(sd::Collider& other) override;
  void OnTriggerExit(sd::Collider& other) override;
};
