#pragma once
// The collision world behind the physics module: one body for each collider in the world,
// kept where its object is, and the queries the rest of the module needs. Bullet stays in
// PhysicsWorld.cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/Physics.h"

namespace sd {

class Collider;
struct PhysicsBody;

// A contact found by a capsule sweep.
struct SweepHit {
  float distance = 0;  // travelled along the sweep until touching
  Vec3 point{0, 0, 0};          // where it touches
  Vec3 normal{0, 0, 0};         // contact direction, facing the moving capsule
  Vec3 surfaceNormal{0, 0, 0};  // the face touched (at an edge, its most upward face)
};

// A solid the capsule overlaps: moving it by normal × depth takes it out.
struct Penetration {
  Vec3 normal{0, 0, 0};
  float depth = 0;
};

// One collider's stay in the world; a collider switched off and on again gets a new entry.
// Bodies live as long as the world, so an entry can be tested after its collider is gone.
struct ColliderEntry {
  PhysicsBody* body = nullptr;
  uint64_t entry = 0;
  bool operator==(const ColliderEntry&) const = default;
};

// A trigger overlapping another collider, the lower entry first.
struct OverlapPair {
  ColliderEntry a, b;
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Moves and reshapes every body to follow its collider and object.
  void SyncAll();
  void Sync(Collider& collider);
  // Puts a collider's body at a world position (its rotation unchanged).
  void Place(Collider& collider, Vec3 position);

  // True while this stay in the world lasts and the collider is not being destroyed.
  static bool Current(const ColliderEntry& e);
  // The collider of a current entry.
  static Collider& ColliderOf(const ColliderEntry& e);
  static bool IsTrigger(const ColliderEntry& e);

  bool Raycast(Vec3 origin, Vec3 unitDirection, float maxDistance, LayerMask mask, bool hitTriggers, RaycastHit* hit) const;
  // Sweeps the collider's own convex shape from one centre to another against solid colliders.
  bool Sweep(const Collider& self, Vec3 from, Vec3 to, SweepHit& hit) const;
  // The solids that the collider's shape overlaps when centred at `at`.
  void Penetrations(Collider& self, Vec3 at, std::vector<Penetration>& out);
  // Every trigger's real overlaps (contact tests, not bounding boxes), sorted, no repeats.
  void TriggerOverlaps(std::vector<OverlapPair>& out);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sd
