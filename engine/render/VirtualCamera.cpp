/*
 * Enters a virtual camera in the render module's list while it is enabled, and stamps it so that
 * ties in priority can be settled.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"

namespace sd {

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
  t.field("fieldOfView", &VirtualCamera::fieldOfView).field("priority", &VirtualCamera::priority);
}

void VirtualCamera::OnEnable() {
  RenderModule& render = engine().module<RenderModule>();
  // A new, higher stamp on every enable: switching a camera off and on makes it win against others
  // of equal priority.
  activationStamp_ = render.NextActivationStamp();
  render.Join(*this);
}

void VirtualCamera::OnDisable() { engine().module<RenderModule>().Leave(*this); }

void VirtualCamera::OnValidate(LoadContext& ctx) { ValidateFieldOfView(fieldOfView, ctx); }

SD_REGISTER_COMPONENT(VirtualCamera)

}  // namespace sd
