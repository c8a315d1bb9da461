/*
 * Keeps a Bullet collision world in step with the colliders and answers rays, sweeps, penetration
 * tests and trigger overlaps from it; no dynamics are simulated. Add gives a collider a
 * PhysicsBody, Follow copies the collider's current shape and pose into it, and Remove puts the
 * body on a spare list for reuse. Queries see the poses of the last sync, so an object moved since
 * then is found at its old place until SyncAll, Sync or Place runs. Bullet's callbacks get back to
 * a body through the collision object's user pointer, which they use to filter candidates.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MeshAsset.h"

namespace sd {

namespace {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBt(const ColliderPose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }

// Rounds box edges a little (Bullet's margin) without swallowing thin boxes.
float BoxMargin(Vec3 halfExtents) {
  // Half extents of 0.5 give min(0.02, 0.125) = 0.02, while a plate with a half thickness of 0.01
  // gets 0.0025, a quarter of it.
  return std::min(0.02f, 0.25f * std::min({halfExtents.x, halfExtents.y, halfExtents.z}));
}

}  // namespace

// One collider's presence in the Bullet world. Its address stays valid until the PhysicsWorld is
// destroyed, even after the collider leaves, so a ColliderEntry may still read entry to find out
// that it is stale.
struct PhysicsBody {
  Collider* collider = nullptr;
  // Number of this stay in the world, 0 while the body is spare. A body that left as 7 and came
  // back as 12 no longer matches an entry holding 7.
  uint64_t entry = 0;
  ColliderShape form;
  // The shape and pose last given to Bullet; Follow compares against them to skip colliders that
  // have not changed.
  ColliderPose pose;
  // The mesh data outlives the arrays that point into it, which outlive the shape.
  std::shared_ptr<const Mesh> meshData;
  std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
  std::unique_ptr<btCollisionShape> shape;
  btCollisionObject object;
};

namespace {

const PhysicsBody* BodyOf(const btCollisionObject* object) {
  return static_cast<const PhysicsBody*>(object->getUserPointer());
}
const PhysicsBody* BodyOf(const btBroadphaseProxy* proxy) {
  // Bullet stores the collision object as the proxy's client object when it is added to the world.
  return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// In the world and not on its way out (a destroyed object stays until the frame ends).
bool Live(const PhysicsBody* b) { return b && b->collider && !b->collider->destroyed(); }

bool Solid(const PhysicsBody* b) { return Live(b) && !b->collider->trigger(); }

// Whether a world point lies strictly inside the body's volume (a mesh has none).
bool Contains(const PhysicsBody& b, Vec3 point) {
  // Tested in the body's own frame, where a box is axis-aligned and a capsule stands along y.
  const Vec3 p = FromBt(b.object.getWorldTransform().invXform(ToBt(point)));
  switch (b.form.kind) {
    case ColliderShape::Kind::Box:
      return std::abs(p.x) < b.form.halfExtents.x && std::abs(p.y) < b.form.halfExtents.y &&
             std::abs(p.z) < b.form.halfExtents.z;
    case ColliderShape::Kind::Sphere:
      return glm::length(p) < b.form.radius;
    case ColliderShape::Kind::Capsule: {
      const float half = b.form.height * 0.5f - b.form.radius;
      // Distance to the nearest point of the capsule's inner segment. With height 2 and radius 0.5
      // the segment runs from -0.5 to 0.5, so (0.3, 0.8, 0) is sqrt(0.09 + 0.09), about 0.42, away
      // and inside.
      return glm::length(Vec3(p.x, p.y - Clamp(p.y, -half, half), p.z)) < b.form.radius;
    }
    case ColliderShape::Kind::Mesh:
      return false;
  }
  return false;
}

// The face of the body at a contact point: a triangle's own normal, or at a box's edge
// the most upward of the faces meeting there, so that standing on a step's edge counts as
// standing on its top.
Vec3 SurfaceNormal(const PhysicsBody& b, Vec3 point, Vec3 contactNormal, const btCollisionWorld::LocalShapeInfo* info) {
  const btTransform& xf = b.object.getWorldTransform();
  if (b.form.kind == ColliderShape::Kind::Box) {
    const Vec3 p = FromBt(xf.invXform(ToBt(point)));
    // The margin rounds the edges, so a contact there can lie slightly inside both faces. With
    // half extents of 0.5 the tolerance is 0.022, and a face counts as touched from 0.478
    // outwards.
    const float tol = BoxMargin(b.form.halfExtents) + 2e-3f;
    Vec3 best = contactNormal;
    // Lower than the y of any unit normal, so the first face touched replaces the contact normal
    // even when it points straight down.
    float bestUp = -2;
    for (int i = 0; i < 3; ++i) {
      if (std::abs(p[i]) < b.form.halfExtents[i] - tol) continue;
      // At (0.5, 0.49, 0) on that upright box both +x, with y 0, and +y, with y 1, qualify, and
      // the top face wins.
      const Vec3 n = FromBt(xf.getBasis().getColumn(i)) * (p[i] < 0 ? -1.0f : 1.0f);
      if (n.y > bestUp) bestUp = n.y, best = n;
    }
    return best;
  }
  if (b.form.kind == ColliderShape::Kind::Mesh && info && b.meshData && info->m_triangleIndex >= 0 &&
      static_cast<size_t>(info->m_triangleIndex) < b.meshData->indices.size() / 3) {
    const uint32_t* tri = &b.meshData->indices[3 * static_cast<size_t>(info->m_triangleIndex)];
    // Corners are scaled and taken to world space before the cross product, so the normal is right
    // under uneven scale as well.
    auto corner = [&](int k) { return FromBt(xf * ToBt(b.meshData->positions[tri[k]] * b.form.meshScale)); };
    Vec3 n = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    const float len = glm::length(n);
    if (len < 1e-9f) return contactNormal;
    n /= len;
    // Triangles are two-sided: the winding may give either direction, so the normal is turned to
    // the side that was hit.
    return glm::dot(n, contactNormal) < 0 ? -n : n;
  }
  return contactNormal;
}

}  // namespace

// Owns the Bullet objects and the bodies. Members are destroyed in reverse order, so the world
// goes before the broadphase, dispatcher and configuration it points to.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  // Only queries run here, so the broadphase keeps no pairs.
  btNullPairCache pairs;
  btDbvtBroadphase broadphase{&pairs};
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<std::unique_ptr<PhysicsBody>> bodies;
  // Bodies without a collider, waiting for Add to reuse them; bodies still owns them.
  std::vector<PhysicsBody*> spare;
  std::vector<PhysicsBody*> active;  // in the order they entered
  uint64_t nextEntry = 1;

  // Replaces the body's shape, releasing the old one before the arrays and mesh it points into.
  // The collision object holds the old shape pointer until the last line sets the new one, so no
  // query may run in between.
  void Reshape(PhysicsBody& b, const ColliderShape& form) {
    b.shape.reset();
    b.meshArrays.reset();
    b.meshData.reset();
    b.form = form;
    switch (form.kind) {
      case ColliderShape::Kind::Box: {
        auto box = std::make_unique<btBoxShape>(ToBt(form.halfExtents));
        box->setMargin(BoxMargin(form.halfExtents));
        b.shape = std::move(box);
        break;
      }
      case ColliderShape::Kind::Sphere:
        b.shape = std::make_unique<btSphereShape>(form.radius);
        break;
      case ColliderShape::Kind::Capsule:
        // Bullet takes the length between the cap centres, not end to end: height 2 with radius
        // 0.5 passes 1.
        b.shape = std::make_unique<btCapsuleShape>(form.radius, form.height - 2 * form.radius);
        break;
      case ColliderShape::Kind::Mesh: {
        // The cast relies on Kind::Mesh coming from a MeshCollider. Its data must be set here,
        // which MeshCollider::OnEnable checks before entering the world.
        auto& meshCollider = static_cast<MeshCollider&>(*b.collider);
        b.meshData = meshCollider.mesh.data;
        const Mesh& m = *b.meshData;
        // Bullet reads the indices as ints; the reader keeps them below the position count.
        b.meshArrays = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(m.indices.size() / 3), reinterpret_cast<int*>(const_cast<uint32_t*>(m.indices.data())),
            static_cast<int>(3 * sizeof(uint32_t)), static_cast<int>(m.positions.size()),
            const_cast<btScalar*>(&m.positions[0].x), static_cast<int>(sizeof(Vec3)));
        auto mesh = std::make_unique<btBvhTriangleMeshShape>(b.meshArrays.get(), true);
        mesh->setLocalScaling(ToBt(form.meshScale));
        b.shape = std::move(mesh);
        break;
      }
    }
    b.object.setCollisionShape(b.shape.get());
  }

  // Brings the body up to date with its collider. Meshes are compared by address, so a different
  // mesh object causes a rebuild, which for a mesh includes its triangle tree.
  void Follow(PhysicsBody& b) {
    bool moved = false;
    const ColliderShape form = b.collider->shape();
    if (!(form == b.form)) {
      Reshape(b, form);
      moved = true;
    }
    const ColliderPose pose = b.collider->pose();
    if (!(pose == b.pose)) {
      b.pose = pose;
      b.object.setWorldTransform(ToBt(pose));
      moved = true;
    }
    // The broadphase filters by bounding box, so a stale box would make queries miss the body at
    // its new place.
    if (moved) world.updateSingleAabb(&b.object);
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // The bodies are destroyed before the Bullet world, so their objects have to leave it first.
  // Clearing body_ makes inWorld() false for colliders that outlive this world.
  for (PhysicsBody* b : impl_->active) {
    impl_->world.removeCollisionObject(&b->object);
    b->collider->body_ = nullptr;
  }
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.body_) return;
  Impl& w = *impl_;
  PhysicsBody* b;
  if (w.spare.empty()) {
    w.bodies.push_back(std::make_unique<PhysicsBody>());
    b = w.bodies.back().get();
  } else {
    b = w.spare.back();
    w.spare.pop_back();
  }
  // Set before Reshape, which reads the mesh through the body's collider. Shape and transform must
  // both be in place before addCollisionObject, which computes the bounding box from them.
  b->collider = &collider;
  b->entry = w.nextEntry++;
  b->object.setUserPointer(b);
  w.Reshape(*b, collider.shape());
  b->pose = collider.pose();
  b->object.setWorldTransform(ToBt(b->pose));
  w.world.addCollisionObject(&b->object);
  w.active.push_back(b);
  collider.body_ = b;
}

void PhysicsWorld::Remove(Collider& collider) {
  PhysicsBody* b = collider.body_;
  if (!b) return;
  Impl& w = *impl_;
  w.world.removeCollisionObject(&b->object);
  // Erasing keeps the others in order of entry, at the cost of a linear search.
  w.active.erase(std::find(w.active.begin(), w.active.end(), b));
  b->shape.reset();
  b->meshArrays.reset();
  b->meshData.reset();
  b->form = {};
  b->collider = nullptr;
  b->entry = 0;
  collider.body_ = nullptr;
  w.spare.push_back(b);
}

void PhysicsWorld::SyncAll() {
  for (PhysicsBody* b : impl_->active) impl_->Follow(*b);
}

void PhysicsWorld::Sync(Collider& collider) {
  if (collider.body_) impl_->Follow(*collider.body_);
}

// Puts the body at a position already worked out, without asking the collider for its pose. The
// stored pose is updated too, since Follow compares against it.
void PhysicsWorld::Place(Collider& collider, Vec3 position) {
  PhysicsBody* b = collider.body_;
  if (!b) return;
  b->pose.position = position;
  b->object.setWorldTransform(ToBt(b->pose));
  impl_->world.updateSingleAabb(&b->object);
}

bool PhysicsWorld::Current(const ColliderEntry& e) { return e.body && e.body->entry == e.entry && Live(e.body); }

// The entry must be Current: after Remove the body has no collider to return.
Collider& PhysicsWorld::ColliderOf(const ColliderEntry& e) { return *e.body->collider; }

bool PhysicsWorld::IsTrigger(const ColliderEntry& e) { return Current(e) && e.body->collider->trigger(); }

// ---- rays -------------------------------------------------------------------

namespace {

struct NearestRay : btCollisionWorld::RayResultCallback {
  Vec3 origin;
  LayerMask mask;
  bool hitTriggers;
  btVector3 normal{0, 0, 0};

  NearestRay(Vec3 o, LayerMask m, bool triggers) : origin(o), mask(m), hitTriggers(triggers) {
    // Exact hits and normals on convex shapes (the default cast is faster but approximate).
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsBody* b = BodyOf(proxy);
    if (!Live(b) || !mask.Contains(b->collider->gameObject().layer())) return false;
    if (b->collider->trigger() && !hitTriggers) return false;
    // A ray that starts inside a collider passes out through it, so a ray cast from within a
    // character's own capsule does not hit that capsule.
    return !Contains(*b, origin);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Bullet drops candidates beyond this fraction, so each accepted hit is nearer than the last
    // or level with it, and the final one is the nearest.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorldSpace ? r.m_hitNormalLocal : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 unitDirection, float maxDistance, LayerMask mask, bool hitTriggers,
                           RaycastHit* hit) const {
  const Vec3 end = origin + unitDirection * maxDistance;
  NearestRay ray(origin, mask, hitTriggers);
  impl_->world.rayTest(ToBt(origin), ToBt(end), ray);
  if (!ray.hasHit()) return false;
  if (hit) {
    Collider* c = BodyOf(ray.m_collisionObject)->collider;
    hit->collider = Ref<Collider>(c, c->life());
    hit->gameObject = c->gameObject().ref();
    // The fraction is of the whole ray: 0.25 of a ray 8 long is a distance of 2.
    hit->distance = ray.m_closestHitFraction * maxDistance;
    hit->point = origin + unitDirection * hit->distance;
    const Vec3 n = FromBt(ray.normal);
    const float len = glm::length(n);
    hit->normal = len > 0 ? n / len : -unitDirection;
  }
  return true;
}

// ---- sweeps and overlaps for the character controller ------------------------

namespace {

// Keeps the nearest solid surface that a sweep runs into, leaving out the swept body itself and
// triggers.
struct NearestSweep : btCollisionWorld::ConvexResultCallback {
  const PhysicsBody* self;
  btVector3 direction;
  const btCollisionObject* object = nullptr;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
  btCollisionWorld::LocalShapeInfo info{-1, -1};
  bool hasInfo = false;

  NearestSweep(const PhysicsBody* s, btVector3 dir) : self(s), direction(dir) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsBody* b = BodyOf(proxy);
    return b != self && Solid(b);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A surface the capsule moves along or away from does not stop it (it may touch it already).
    if (n.dot(direction) > -1e-6f) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    object = r.m_hitCollisionObject;
    normal = n;
    point = r.m_hitPointLocal;  // Bullet gives the world point here
    hasInfo = r.m_localShapeInfo != nullptr;
    // Copied, because Bullet's pointer is good only during this call; Sweep needs the triangle
    // index afterwards.
    if (hasInfo) info = *r.m_localShapeInfo;
    return r.m_hitFraction;
  }
};

struct PenetrationContacts : btCollisionWorld::ContactResultCallback {
  const PhysicsBody* self;
  std::vector<Penetration>* out;

  PenetrationContacts(const PhysicsBody* s, std::vector<Penetration>* o) : self(s), out(o) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsBody* b = BodyOf(proxy);
    return b != self && Solid(b);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper*,
                           int, int) override {
    if (cp.getDistance() >= 0) return 0;
    // The normal points from the second object towards the first.
    const bool selfFirst = w0->getCollisionObject() == &self->object;
    // Made to point out of the other body towards self, so moving self along it by the depth
    // undoes the overlap. A contact distance of -0.03 becomes a depth of 0.03.
    const Vec3 n = FromBt(cp.m_normalWorldOnB) * (selfFirst ? 1.0f : -1.0f);
    out->push_back({n, -cp.getDistance()});
    return 0;
  }
};

struct TriggerContacts : btCollisionWorld::ContactResultCallback {
  const PhysicsBody* trigger;
  std::vector<OverlapPair>* out;

  TriggerContacts(const PhysicsBody* t, std::vector<OverlapPair>* o) : trigger(t), out(o) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsBody* b = BodyOf(proxy);
    return b != trigger && Live(b);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                           int, int) override {
    if (cp.getDistance() >= 0) return 0;
    const PhysicsBody* other = BodyOf(w0->getCollisionObject() == &trigger->object ? w1->getCollisionObject() : w0->getCollisionObject());
    ColliderEntry a{const_cast<PhysicsBody*>(trigger), trigger->entry}, b{const_cast<PhysicsBody*>(other), other->entry};
    // The lower entry goes first, so two overlapping triggers with entries 3 and 8 give (3, 8)
    // whichever of them is being tested.
    if (b.entry < a.entry) std::swap(a, b);
    // A pair can have several contact points, often reported in a row; this drops those repeats
    // early, and TriggerOverlaps removes the rest.
    if (out->empty() || !(out->back().a == a && out->back().b == b)) out->push_back({a, b});
    return 0;
  }
};

}  // namespace

bool PhysicsWorld::Sweep(const Collider& self, Vec3 from, Vec3 to, SweepHit& hit) const {
  const PhysicsBody* me = self.body_;
  const float length = glm::length(to - from);
  // Bullet sweeps convex shapes alone, so a mesh collider reports no hit, as does a collider
  // outside the world or a move of almost no length. On false, hit is left untouched.
  if (!me || length < 1e-7f || !me->shape->isConvex()) return false;
  const btQuaternion rotation = ToBt(me->pose.rotation);
  NearestSweep sweep(me, ToBt((to - from) / length));
  // Both ends share one rotation, so the shape slides without turning.
  impl_->world.convexSweepTest(static_cast<const btConvexShape*>(me->shape.get()), btTransform(rotation, ToBt(from)),
                               btTransform(rotation, ToBt(to)), sweep);
  if (!sweep.object) return false;
  const Vec3 n = glm::normalize(FromBt(sweep.normal));
  hit.distance = sweep.m_closestHitFraction * length;
  hit.normal = n;
  hit.point = FromBt(sweep.point);
  // The contact normal may slant at an edge; this one is of the face itself, and the character
  // controller judges slopes by it.
  hit.surfaceNormal = SurfaceNormal(*BodyOf(sweep.object), FromBt(sweep.point), n, sweep.hasInfo ? &sweep.info : nullptr);
  return true;
}

void PhysicsWorld::Penetrations(Collider& self, Vec3 at, std::vector<Penetration>& out) {
  out.clear();
  PhysicsBody* me = self.body_;
  if (!me) return;
  const btTransform saved = me->object.getWorldTransform();
  // The body is moved to the tested place for this query alone. Bullet's contactTest takes its
  // bounding box from this transform, so the broadphase needs no update, but the old transform
  // must be restored or later queries would find the body here.
  me->object.setWorldTransform(btTransform(ToBt(me->pose.rotation), ToBt(at)));
  PenetrationContacts contacts(me, &out);
  impl_->world.contactTest(&me->object, contacts);
  me->object.setWorldTransform(saved);
}

void PhysicsWorld::TriggerOverlaps(std::vector<OverlapPair>& out) {
  out.clear();
  for (PhysicsBody* b : impl_->active) {
    if (!Live(b) || !b->collider->trigger()) continue;
    TriggerContacts contacts(b, &out);
    impl_->world.contactTest(&b->object, contacts);
  }
  // Sorting by entry number makes the order independent of Bullet's traversal and brings equal
  // pairs together, which std::unique needs because it removes adjacent repeats only.
  std::sort(out.begin(), out.end(), [](const OverlapPair& x, const OverlapPair& y) {
    return x.a.entry != y.a.entry ? x.a.entry < y.a.entry : x.b.entry < y.b.entry;
  });
  out.erase(std::unique(out.begin(), out.end(), [](const OverlapPair& x, const OverlapPair& y) { return x.a == y.a && x.b == y.b; }),
            out.end());
}

}  // namespace sd
