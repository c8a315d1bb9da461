/*
 * Turns the local sizes of box, sphere and capsule colliders into world-unit shapes, and registers
 * their fields for scenes. Each shape() reads the transform's scale afresh, so a change at run
 * time shows in the next shape asked for. Mirrored (negative) scales count by their absolute
 * value.
 */
#include "engine/physics/PrimitiveColliders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace sd {

namespace {
// Shared by every primitive: the trigger flag, and the switch that scene event lists use to
// turn a collider back on (a spent one-shot zone re-armed).
template <class C>
void ReflectColliderBasics(TypeBuilder<C>& t) {
  // These members are inherited, so the casts turn base-class member pointers into pointers to
  // members of C, the type the builder works on.
  t.field("isTrigger", static_cast<bool C::*>(&C::isTrigger))
      .op("SetEnabled", static_cast<void (C::*)(bool)>(&C::setEnabled));
}

Vec3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }
}  // namespace

ColliderShape ScaledCapsule(float radius, float height, Vec3 scale) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  // Sizes changed at run time may be anything; keep the shape valid.
  s.radius = std::max(radius * std::max(scale.x, scale.z), 1e-4f);
  // Comes after the radius because its floor depends on it: radius 0.5 and height 2 under scale
  // (3, 1, 1) give radius 1.5 and height 3, not 2.
  s.height = std::max(height * scale.y, 2 * s.radius);
  return s;
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  // Size 2 under scale -3 gives a half extent of 3; a size of 0 still leaves a thin box.
  s.halfExtents = glm::max(glm::abs(size) * AbsScale(transform()) * 0.5f, Vec3(1e-4f));
  return s;
}

ColliderShape SphereCollider::shape() const {
  const Vec3 scale = AbsScale(transform());
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = std::max(std::abs(radius) * std::max({scale.x, scale.y, scale.z}), 1e-4f);
  return s;
}

// The height needs no abs: a negative one falls to the floor of two radii.
ColliderShape CapsuleCollider::shape() const { return ScaledCapsule(std::abs(radius), height, AbsScale(transform())); }

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
  ReflectColliderBasics(t);
  t.field("size", &BoxCollider::size, CheckAllPositive)
      .field("center", &BoxCollider::center);
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
  ReflectColliderBasics(t);
  t.field("radius", &SphereCollider::radius, CheckPositive)
      .field("center", &SphereCollider::center);
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
  ReflectColliderBasics(t);
  t.field("radius", &CapsuleCollider::radius, CheckPositive)
      .field("height", &CapsuleCollider::height, CheckPositive)
      .field("center", &CapsuleCollider::center);
}

SD_REGISTER_COMPONENT(BoxCollider)
SD_REGISTER_COMPONENT(SphereCollider)
SD_REGISTER_COMPONENT(CapsuleCollider)

}  // namespace sd
