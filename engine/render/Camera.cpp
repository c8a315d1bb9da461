/*
 * Builds a camera's view and projection matrices from its object's transform and its own lens
 * fields, and enters the camera in the render module while it is enabled.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"

namespace sd {

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("targetTexture", &Camera::targetTexture);
}

Mat4 Camera::ViewMatrix() const {
  // Scale is left out, so a scaled object does not stretch the view. An unrotated camera at (0, 0,
  // -5) sees the world origin at (0, 0, 5).
  const Mat4 cameraToWorld = glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

void ValidateFieldOfView(float degrees, LoadContext& ctx) {
  // At 0 or 180 degrees the projection's tangent of the half angle is zero or unbounded.
  if (!(degrees > 0 && degrees < 180))
    ctx.Fail("field 'fieldOfView': expected degrees between 0 and 180 (both excluded), got " + Json(degrees).dump());
}

void Camera::OnValidate(LoadContext& ctx) {
  ValidateFieldOfView(fieldOfView, ctx);
  // A near plane at 0 would give every point the same depth.
  if (!(nearClipPlane > 0)) ctx.Fail("field 'nearClipPlane': expected a positive distance, got " + Json(nearClipPlane).dump());
  if (!(farClipPlane > nearClipPlane))
    ctx.Fail("field 'farClipPlane': expected a distance beyond nearClipPlane (" + Json(nearClipPlane).dump() + "), got " +
             Json(farClipPlane).dump());
}

void Camera::OnEnable() { engine().module<RenderModule>().Join(*this); }

void Camera::OnDisable() { engine().module<RenderModule>().Leave(*this); }

SD_REGISTER_COMPONENT(Camera)

}  // namespace sd
