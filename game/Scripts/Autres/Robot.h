#pragma once
#include "engine/animation/Rig.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"

// A robot whose head turns to the player: its look rig blends in and out over 0.2 s, when
// the scene allows it.
class Robot : public sd::Component {
  SD_COMPONENT(Robot)

 public:
  sd::Ref<sd::Rig> Rig_Head;

  void Start() override;
  void SetCanLookAtPlayer(bool canLook) { canLookAtPlayer = canLook; }
  void EnableRig();
  void DisableRig();

 private:
  // Built once and only restarted, so blending allocates nothing.
  sd::Tween Tween_Enable;
  sd::Tween Tween_Disable;
  bool isLookingAtPlayer = false;
  bool canLookAtPlayer = false;
};
