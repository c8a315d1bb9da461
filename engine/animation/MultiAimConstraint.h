#pragma once
// Turns a constrained object (a head) so that its forward axis points at a target, blended
// from the object's own rotation by the constraint's weight times its rig's weight. The rig
// is the nearest Rig on the constraint's object or above it; without one the constraint
// does nothing. Turning the head by other means (an animation) is taken as its new rest.
#include "engine/core/Reflection.h"

namespace sd {

class Rig;

class MultiAimConstraint : public Component {
  SD_COMPONENT(MultiAimConstraint)

 public:
  Ref<Transform> constrainedObject;
  Ref<Transform> aimTarget;
  float weight = 1;

  // Poses the constrained object: the animation module calls it once a frame.
  void Apply();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Rig* FindRig() const;

  Quat rest_{1, 0, 0, 0};
  Quat written_{1, 0, 0, 0};
  bool hasRest_ = false;
  bool warnedNoRig_ = false;
};

}  // namespace sd
