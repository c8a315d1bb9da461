#pragma once
// A walking body: an upright capsule moved by Move(motion) with collide-and-slide against
// solid colliders. It keeps `skinWidth` away from surfaces, walks up steps no higher than
// `stepOffset`, does not climb slopes steeper than `slopeLimit` (degrees), and, walking on
// from the ground, follows it down steps of up to `stepOffset`. It is its object's
// collider for triggers and rays, and never a trigger itself.
//
// Switched off, it is out of the world and its object moves freely; switched on, it starts
// where its object is, grounded when it stands on the ground there.
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace sd {

class CharacterController : public Collider {
  SD_COMPONENT(CharacterController)
 public:
  // End to end; the capsule is never shorter than 2 × radius (a shorter height is kept
  // as set but the capsule uses 2 × radius).
  float height = 2.0f;
  float radius = 0.5f;
  Vec3 center{0, 0, 0};  // in the object's local space
  float skinWidth = 0.08f;
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;

  CharacterController() { canBeTrigger_ = false; }

  // Moves at once by `motion` (world metres); a NaN or infinite motion is refused.
  void Move(Vec3 motion);
  // Whether the last move ended on ground no steeper than the slope limit.
  bool isGrounded() const { return grounded_; }

  ColliderShape shape() const override;
  ColliderPose pose() const override;
  void OnEnable() override;

 private:
  struct Landing {
    Vec3 position;
    bool grounded = false;
    bool steep = false;  // met a surface too steep or too high to stand on
  };

  // Whether ground no steeper than the slope limit lies within the skin below.
  bool StandsOnGround();
  Landing Attempt(PhysicsWorld& world, Vec3 start, Vec3 motion, float lift, bool followGround);
  Vec3 Depenetrate(PhysicsWorld& world, Vec3 at);
  float Rise(PhysicsWorld& world, Vec3 at, float distance);
  // Collide-and-slide; `walls` makes steep surfaces block sideways instead of lifting.
  Vec3 Slide(PhysicsWorld& world, Vec3 at, Vec3 motion, bool walls, bool* touchedGround);
  bool Walkable(Vec3 normal) const;
  float Skin() const;

  bool grounded_ = false;
  std::vector<Penetration> penetrations_;
};

}  // namespace sd
