/*
 * Enters a collider into the physics world when it is enabled and takes it out when disabled, with
 * a default pose taken from the object's transform. The field checks report bad values through
 * ctx.Fail.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"

namespace sd {

ColliderPose Collider::pose() const { return {transform().TransformPoint(localCenter()), transform().rotation()}; }

void Collider::OnEnable() { engine().module<PhysicsModule>().world().Add(*this); }

void Collider::OnDisable() { engine().module<PhysicsModule>().world().Remove(*this); }

void CheckPositive(const float& value, LoadContext& ctx) {
  // Written as a negated comparison so that NaN, for which value > 0 is false, is refused too;
  // infinity passes that comparison and needs its own test.
  if (!(value > 0) || !std::isfinite(value)) ctx.Fail("expected a size above 0, got " + Json(value).dump());
}

void CheckAllPositive(const Vec3& value, LoadContext& ctx) {
  for (int i = 0; i < 3; ++i)
    if (!(value[i] > 0) || !std::isfinite(value[i]))
      ctx.Fail("expected every size above 0, got " + FieldCodec<Vec3>::Write(value).dump());
}

void CheckNotNegative(const float& value, LoadContext& ctx) {
  if (!(value >= 0) || !std::isfinite(value)) ctx.Fail("expected a value of 0 or more, got " + Json(value).dump());
}

}  // namespace sd
