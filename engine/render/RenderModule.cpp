/*
 * Chooses what is live from the lists that components join and leave. Late in each frame it copies
 * the active virtual camera's placement and lens to the screen cameras, and on request it gathers
 * cameras and mesh draws. The lists hold plain pointers in joining order, and each reader skips
 * members that are not active and enabled.
 */
#include "engine/render/RenderModule.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace sd {

// A member destroyed this frame stays listed until its OnDisable at the frame's end.
template <class T>
const T* RenderModule::FirstLive(const std::vector<T*>& list) {
  for (const T* c : list)
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

const Light* RenderModule::light() const { return FirstLive(lights_); }

const Atmosphere* RenderModule::atmosphere() const { return FirstLive(atmospheres_); }

VirtualCamera* RenderModule::ActiveVirtualCamera() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : virtualCameras_) {
    if (!v->isActiveAndEnabled()) continue;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationStamp() >= best->activationStamp()))
      best = v;
  }
  return best;
}

void RenderModule::OnLateUpdate() {
  VirtualCamera* active = ActiveVirtualCamera();
  // With no live virtual camera, the cameras keep their own place and field of view.
  if (!active) return;
  const Transform& from = active->transform();
  for (Camera* camera : cameras_) {
    // Cameras that do not render to the screen keep their own placement.
    if (!camera->isActiveAndEnabled() || !camera->rendersToScreen()) continue;
    camera->transform().SetPositionAndRotation(from.position(), from.rotation());
    camera->fieldOfView = active->fieldOfView;
  }
}

void RenderModule::CollectCameras(std::vector<Camera*>& out) const {
  out.clear();
  for (Camera* camera : cameras_)
    if (camera->isActiveAndEnabled()) out.push_back(camera);
  // A stable sort keeps joining order among equal depths: A(1), B(0), C(1) becomes B, A, C.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void RenderModule::CollectMeshDraws(std::vector<MeshDraw>& out) const {
  out.clear();
  for (const MeshRenderer* r : renderers_) {
    if (!r->isActiveAndEnabled() || !r->mesh || !r->sharedMaterialHandle()) continue;
    // The draw borrows the mesh and material without owning them, so it must not outlive the
    // renderer's handles.
    out.push_back({r, r->mesh.get(), r->sharedMaterialHandle().get(), r->transform().localToWorldMatrix()});
  }
}

}  // namespace sd
