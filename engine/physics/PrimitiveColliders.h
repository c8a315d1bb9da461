#pragma once
// Box, sphere and capsule colliders. Sizes are in the object's local units; the object's
// scale stretches them (a sphere by its largest axis, a capsule's radius by x and z).
#include "engine/physics/Collider.h"

namespace sd {

class BoxCollider : public Collider {
  SD_COMPONENT(BoxCollider)
 public:
  Vec3 size{1, 1, 1};
  Vec3 center{0, 0, 0};
  ColliderShape shape() const override;

 protected:
  Vec3 localCenter() const override { return center; }
};

class SphereCollider : public Collider {
  SD_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;
  Vec3 center{0, 0, 0};
  ColliderShape shape() const override;

 protected:
  Vec3 localCenter() const override { return center; }
};

// Upright (along the object's y axis); `height` is end to end, at least 2 × radius.
class CapsuleCollider : public Collider {
  SD_COMPONENT(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.0f;
  Vec3 center{0, 0, 0};
  ColliderShape shape() const override;

 protected:
  Vec3 localCenter() const override { return center; }
};

// The world-unit capsule of a local radius and height under a scale.
ColliderShape ScaledCapsule(float radius, float height, Vec3 scale);

}  // namespace sd
