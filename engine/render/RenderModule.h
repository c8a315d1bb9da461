#pragma once
// The render module: each frame, after the updates, the screen cameras take the place
// and lens of the live virtual camera; it also gathers what a renderer draws (cameras in
// order, mesh draws) and shares loaded assets among the objects that use them.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/AssetCache.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sd {

class Camera;
class MeshRenderer;
class VirtualCamera;

struct MeshDraw {
  const MeshRenderer* renderer = nullptr;
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 model{1};  // the object's local-to-world matrix
};

class RenderModule : public EngineModule {
 public:
  explicit RenderModule(Engine& engine) : engine_(engine) {}

  void OnLateUpdate() override;

  // The live, enabled virtual camera of highest priority, or null.
  VirtualCamera* ActiveVirtualCamera() const;
  // Enabled cameras on active objects, in drawing order (increasing depth, then creation).
  void CollectCameras(std::vector<Camera*>& out) const;
  // Enabled renderers on active objects that have both a mesh and a material.
  void CollectMeshDraws(std::vector<MeshDraw>& out) const;

  AssetCache<Material>& materials() { return materials_; }
  AssetCache<const Mesh>& meshes() { return meshes_; }
  AssetCache<const ImageData>& images() { return images_; }

  long long NextActivationStamp() { return ++activations_; }

 private:
  Engine& engine_;
  AssetCache<Material> materials_;
  AssetCache<const Mesh> meshes_;
  AssetCache<const ImageData> images_;
  long long activations_ = 0;
};

}  // namespace sd
