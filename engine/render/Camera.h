#pragma once
// A camera that draws the world: to the screen, or into a named target texture (a
// second camera such as the mirror's). Screen cameras follow the live virtual camera
// (see RenderModule).
//
// Matrices: ViewMatrix maps world space to the camera's own left-handed space (x right,
// y up, z forward). ProjectionMatrix maps that space to OpenGL's clip space (depth -1 to
// 1); OpenGL's normalised device space is itself left-handed, so Projection * View is
// ready for OpenGL as it is, with clockwise front faces (glFrontFace(GL_CW)).
#include <string>

#include "engine/core/Reflection.h"

namespace sd {

class Camera : public Component {
  SD_COMPONENT(Camera)
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;            // cameras draw in increasing depth; the highest is on top
  std::string targetTexture;  // empty: the screen

  bool rendersToScreen() const { return targetTexture.empty(); }
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  Mat4 ViewProjectionMatrix(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnValidate(LoadContext& ctx) override;
};

// Shared by cameras and virtual cameras: a field of view must open, and not past 180.
void ValidateFieldOfView(float degrees, LoadContext& ctx);

}  // namespace sd
