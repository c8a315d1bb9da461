#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace sd {

VirtualCamera* RenderModule::ActiveVirtualCamera() const {
  VirtualCamera* best = nullptr;
  engine_.ForEachComponent([&](Component& c) {
    auto* v = dynamic_cast<VirtualCamera*>(&c);
    if (!v || !v->isActiveAndEnabled()) return;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationStamp() >= best->activationStamp()))
      best = v;
  });
  return best;
}

void RenderModule::OnLateUpdate() {
  VirtualCamera* active = ActiveVirtualCamera();
  if (!active) return;
  const Transform& from = active->transform();
  engine_.ForEachComponent([&](Component& c) {
    auto* camera = dynamic_cast<Camera*>(&c);
    if (!camera || !camera->isActiveAndEnabled() || !camera->rendersToScreen()) return;
    camera->transform().SetPositionAndRotation(from.position(), from.rotation());
    camera->fieldOfView = active->fieldOfView;
  });
}

void RenderModule::CollectCameras(std::vector<Camera*>& out) const {
  out.clear();
  engine_.ForEachComponent([&](Component& c) {
    if (auto* camera = dynamic_cast<Camera*>(&c); camera && camera->isActiveAndEnabled()) out.push_back(camera);
  });
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void RenderModule::CollectMeshDraws(std::vector<MeshDraw>& out) const {
  out.clear();
  engine_.ForEachComponent([&](Component& c) {
    auto* r = dynamic_cast<MeshRenderer*>(&c);
    if (!r || !r->isActiveAndEnabled() || !r->mesh || !r->sharedMaterialHandle()) return;
    out.push_back({r, r->mesh.get(), r->sharedMaterialHandle().get(), r->transform().localToWorldMatrix()});
  });
}

}  // namespace sd
