#include "game/Scripts/Autres/Robot.h"

void Robot::Reflect(sd::TypeBuilder<Robot>& t) {
  t.field("Rig_Head", &Robot::Rig_Head)
      .state("isLookingAtPlayer", &Robot::isLookingAtPlayer)
      .state("canLookAtPlayer", &Robot::canLookAtPlayer)
      .op("SetCanLookAtPlayer", &Robot::SetCanLookAtPlayer)
      .op("EnableRig", &Robot::EnableRig)
      .op("DisableRig", &Robot::DisableRig);
}

void Robot::Start() {
  sd::Rig* rig = Rig_Head.get();
  rig->weight = 0;
  // The tweens end with the rig or the robot, so the pointer never outlives them. Each
  // takes its start weight when it first plays and replays from it on every restart.
  const auto weight = [rig] { return rig->weight; };
  const auto setWeight = [rig](float w) { rig->weight = w; };
  Tween_Enable = sd::TweenFloat(rig->life(), weight, setWeight, 1, 0.2f).SetLink(*this).SetAutoKill(false).Pause();
  Tween_Disable = sd::TweenFloat(rig->life(), weight, setWeight, 0, 0.2f).SetLink(*this).SetAutoKill(false).Pause();
}

void Robot::EnableRig() {
  if (!canLookAtPlayer || isLookingAtPlayer) return;
  Tween_Enable.Restart();
  isLookingAtPlayer = true;
}

void Robot::DisableRig() {
  if (!canLookAtPlayer || !isLookingAtPlayer) return;
  Tween_Disable.Restart();
  isLookingAtPlayer = false;
}

SD_REGISTER_COMPONENT(Robot)
