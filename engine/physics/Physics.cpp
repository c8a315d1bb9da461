/*
 * Checks and normalises a ray, settles whether triggers count, and hands it to the current
 * engine's physics world.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"

namespace sd::Physics {

namespace {
// Beyond this a float ray through the level loses its precision.
constexpr float kLongestRay = 1e5f;
}  // namespace

bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, QueryTriggers triggers, RaycastHit* hit) {
  Engine& engine = Engine::Current();
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
    engine.Log(LogLevel::Error, "Physics.Raycast: refused a ray whose origin, direction or length is NaN or infinite");
    return false;
  }
  PhysicsModule& physics = engine.module<PhysicsModule>();
  const float length = glm::length(direction);
  // The length test comes before the division below, which a zero direction would turn into NaN.
  if (length < 1e-12f || !(maxDistance > 0)) return false;
  const bool hitTriggers =
      triggers == QueryTriggers::Collide || (triggers == QueryTriggers::UseGlobal && engine.project().queriesHitTriggers);
  // The world expects a unit direction, so (0, 0, 4) goes in as (0, 0, 1) and distances stay in
  // world units. An infinite maxDistance gets this far and is cut to kLongestRay.
  return physics.world().Raycast(origin, direction / length, std::min(maxDistance, kLongestRay), mask, hitTriggers, hit);
}

LayerMask DefaultRaycastLayers() {
  LayerMask mask = LayerMask::Everything();
  // Clears one bit: layer index 2 removes the value 4. Without a layer of that name the mask keeps
  // every layer.
  if (auto ignore = Engine::Current().project().LayerIndex("IgnoreRaycast")) mask.bits &= ~(1u << *ignore);
  return mask;
}

}  // namespace sd::Physics
