#pragma once
// Ray casts against the colliders of the running engine's physics module.
//
//   sd::RaycastHit hit;
//   if (sd::Physics::Raycast(eye, forward, 1.2f, mask, sd::QueryTriggers::Collide, &hit))
//     if (hit.gameObject->CompareTag("Interactables")) ...
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace sd {

// Whether trigger colliders stop a query; UseGlobal follows project.json's queriesHitTriggers.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Ref<Collider> collider;
  Ref<GameObject> gameObject;  // the object carrying the collider
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};  // of the surface hit, facing the ray's origin
  float distance = 0;    // from the origin along the ray
};

namespace Physics {

// The nearest collider along the ray within maxDistance on the mask's layers. A collider
// that contains the origin is never reported. A NaN or infinite origin or direction is
// refused with an error line; a zero direction or a distance of 0 or less hits nothing.
bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
             QueryTriggers triggers = QueryTriggers::UseGlobal, RaycastHit* hit = nullptr);

// Every layer but the one named "IgnoreRaycast" in project.json.
LayerMask DefaultRaycastLayers();

}  // namespace Physics

}  // namespace sd
