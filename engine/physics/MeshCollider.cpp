/*
 * Describes a mesh asset as a collision shape and keeps a collider without mesh data out of the
 * physics world.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace sd {

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.mesh = mesh.data.get();
  s.meshScale = transform().lossyScale();
  return s;
}

void MeshCollider::OnEnable() {
  // PhysicsWorld dereferences the mesh when it builds the shape. Staying out leaves body_ null,
  // which Remove accepts on disable.
  if (!mesh.data) {
    engine().Log(LogLevel::Error, "MeshCollider: no mesh set (\"mesh\": {\"asset\": ...})", &gameObject());
    return;
  }
  Collider::OnEnable();
}

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) { t.field("mesh", &MeshCollider::mesh); }

SD_REGISTER_COMPONENT(MeshCollider)

}  // namespace sd

