#pragma once
// Static level geometry from a triangle mesh asset. Triangles are two-sided and have no
// inside; a mesh collider is always solid (never a trigger).
#include "engine/physics/Collider.h"
#include "engine/physics/MeshAsset.h"

namespace sd {

class MeshCollider : public Collider {
  SD_COMPONENT(MeshCollider)
 public:
  MeshAsset mesh;
  MeshCollider() { canBeTrigger_ = false; }
  ColliderShape shape() const override;
  void OnEnable() override;
};

}  // namespace sd
