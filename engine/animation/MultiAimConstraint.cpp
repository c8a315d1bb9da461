/*
 * Turns a head toward a target by slerping its local rotation between a remembered rest and a look
 * rotation. A constraint is registered with the animation module while enabled, and each Apply
 * reads the rig's weight afresh. rest_ and written_ carry over between calls.
 */
#include "engine/animation/MultiAimConstraint.h"

#include <cmath>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Rig.h"
#include "engine/core/Engine.h"

namespace sd {

void MultiAimConstraint::Reflect(TypeBuilder<MultiAimConstraint>& t) {
  t.field("constrainedObject", &MultiAimConstraint::constrainedObject)
      .field("aimTarget", &MultiAimConstraint::aimTarget)
      .field("weight", &MultiAimConstraint::weight);
}

void MultiAimConstraint::OnEnable() { engine().module<AnimationModule>().Add(*this); }
void MultiAimConstraint::OnDisable() { engine().module<AnimationModule>().Remove(*this); }

Rig* MultiAimConstraint::FindRig() const {
  for (GameObject* o = &gameObject(); o; o = o->parent())
    if (Rig* rig = o->GetComponent<Rig>()) return rig;
  return nullptr;
}

void MultiAimConstraint::Apply() {
  if (!constrainedObject.alive() || !aimTarget.alive()) return;
  const Rig* rig = FindRig();
  if (!rig) {
    if (!warnedNoRig_) engine().Log(LogLevel::Warning, "MultiAimConstraint: no Rig on this object or above it", &gameObject());
    warnedNoRig_ = true;
    return;
  }
  Transform& head = *constrainedObject;
  const Quat current = head.localRotation();
  // A rotation other than the one written last time was set elsewhere and becomes the new rest.
  // Without this test each blend would start from its own result and creep to the target even at
  // weight 0.5.
  if (!hasRest_ || current != written_) rest_ = current;
  hasRest_ = true;

  Quat pose = rest_;
  const float w = Clamp01(weight) * Clamp01(rig->weight);
  const Vec3 toTarget = aimTarget->position() - head.position();
  if (w > 0 && glm::length(toTarget) > 1e-5f) {
    const Quat parentWorld = head.parent() ? head.parent()->rotation() : QuatIdentity();
    // The look rotation is in world space; the parent's inverse brings it into the local space of
    // rest_.
    const Quat look = glm::inverse(parentWorld) * LookRotation(toTarget);
    pose = glm::slerp(rest_, look, w);
  }
  head.setLocalRotation(pose);
  written_ = head.localRotation();
}

SD_REGISTER_COMPONENT(MultiAimConstraint)

}  // namespace sd
