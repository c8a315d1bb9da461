#pragma once
// The render module: each frame, after the updates and tweens, the screen cameras take the
// place and lens of the live virtual camera; it also gathers what a renderer draws (cameras
// in order, mesh draws, the light and the atmosphere) and shares loaded assets among the
// objects that use them. Cameras, virtual cameras, mesh renderers, lights and atmospheres
// join its lists while they are enabled, so no frame looks through every component.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/AssetCache.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sd {

class Atmosphere;
class Camera;
class Light;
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
  RenderModule() = default;

  void OnLateUpdate() override;

  // The live, enabled virtual camera of highest priority, or null.
  VirtualCamera* ActiveVirtualCamera() const;
  // Enabled cameras on active objects, in drawing order: increasing depth, then the order
  // they were switched on.
  void CollectCameras(std::vector<Camera*>& out) const;
  // Enabled renderers on active objects that have both a mesh and a material.
  void CollectMeshDraws(std::vector<MeshDraw>& out) const;
  // The first enabled light and atmosphere (in the order they were switched on), or null.
  const Light* light() const;
  const Atmosphere* atmosphere() const;

  // Called by the components from OnEnable and OnDisable.
  template <class T>
  void Join(T& component) {
    ListOf(&component).push_back(&component);
  }
  template <class T>
  void Leave(T& component) {
    std::erase(ListOf(&component), &component);
  }

  AssetCache<Material>& materials() { return materials_; }
  AssetCache<const Mesh>& meshes() { return meshes_; }
  AssetCache<const ImageData>& images() { return images_; }

  long long NextActivationStamp() { return ++activations_; }

 private:
  template <class T>
  static const T* FirstLive(const std::vector<T*>& list);
  std::vector<Camera*>& ListOf(Camera*) { return cameras_; }
  std::vector<VirtualCamera*>& ListOf(VirtualCamera*) { return virtualCameras_; }
  std::vector<MeshRenderer*>& ListOf(MeshRenderer*) { return renderers_; }
  std::vector<Light*>& ListOf(Light*) { return lights_; }
  std::vector<Atmosphere*>& ListOf(Atmosphere*) { return atmospheres_; }

  // Each in the order its members were switched on.
  std::vector<Camera*> cameras_;
  std::vector<VirtualCamera*> virtualCameras_;
  std::vector<MeshRenderer*> renderers_;
  std::vector<Light*> lights_;
  std::vector<Atmosphere*> atmospheres_;
  AssetCache<Material> materials_;
  AssetCache<const Mesh> meshes_;
  AssetCache<const ImageData> images_;
  long long activations_ = 0;
};

}  // namespace sd
