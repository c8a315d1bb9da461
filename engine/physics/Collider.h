#pragma once
// The common base of everything that takes part in collisions, rays and triggers: box,
// sphere, capsule and mesh colliders and the character controller. A collider is in the
// physics world while it is switched on and its object is active; its layer and tag are
// its object's.
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace sd {

struct Mesh;
struct PhysicsBody;
class PhysicsWorld;

// A collider's shape in world units (its object's scale applied).
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 halfExtents{0, 0, 0};  // box
  float radius = 0;           // sphere, capsule
  float height = 0;           // capsule, end to end, at least 2 × radius
  const Mesh* mesh = nullptr;
  Vec3 meshScale{1, 1, 1};
  bool operator==(const ColliderShape&) const = default;
};

// Where the shape sits in the world; an upright capsule has the identity rotation.
struct ColliderPose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  bool operator==(const ColliderPose&) const = default;
};

class Collider : public Component {
 public:
  // Overlaps report trigger contacts instead of blocking; rays hit triggers as the query says.
  bool isTrigger = false;
  // Whether it acts as a trigger: mesh colliders and character controllers never do.
  bool trigger() const { return isTrigger && canBeTrigger_; }

  virtual ColliderShape shape() const = 0;
  virtual ColliderPose pose() const;
  // In the physics world: switched on, object active, not destroyed, and a physics module runs.
  bool inWorld() const { return body_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Offset of the shape in the object's local space.
  virtual Vec3 localCenter() const { return {0, 0, 0}; }
  bool canBeTrigger_ = true;

 private:
  friend class PhysicsWorld;
  PhysicsBody* body_ = nullptr;
};

// Field checks for scene files: sizes must be above zero.
void CheckPositive(const float& value, LoadContext& ctx);
void CheckAllPositive(const Vec3& value, LoadContext& ctx);
void CheckNotNegative(const float& value, LoadContext& ctx);

}  // namespace sd
