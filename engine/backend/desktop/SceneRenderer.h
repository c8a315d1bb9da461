#pragma once
// Draws the scene the render module gathers: first the light's shadow map, then every
// camera that draws into a named texture (mirrors), then the screen cameras in depth
// order at the quality level's resolution (below the window's, into an off-screen
// picture scaled onto the back buffer). Opaque surfaces come first, transparent ones
// (water) after them, farthest first.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/desktop/GpuMeshCache.h"
#include "engine/backend/desktop/QualityLevels.h"
#include "engine/backend/desktop/RenderTarget.h"
#include "engine/backend/desktop/ShaderProgram.h"
#include "engine/render/RenderModule.h"

namespace sd {

class SceneRenderer {
 public:
  // Needs the window's OpenGL context current; throws DesktopError when the driver refuses a shader.
  explicit SceneRenderer(Engine& engine);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws the frame into the window's back buffer, `width` x `height` pixels, as the
  // current quality level (QualitySettings::level()) asks.
  void Render(int width, int height);

 private:
  struct Lighting;
  struct LitUniforms;

  Mat4 DrawShadowMap(const Lighting& lighting, const RenderQuality& quality);
  void DrawView(const Camera& camera, float aspect, const std::string& target, const Lighting& lighting,
                const RenderQuality& quality, const Mat4& lightViewProjection);
  void DrawMesh(const MeshDraw& draw, const std::string& target);
  RenderTarget& Picture(const std::string& name);

  RenderModule& scene_;
  std::unique_ptr<ShaderProgram> lit_;
  std::unique_ptr<ShaderProgram> shadow_;
  std::unique_ptr<LitUniforms> uniforms_;
  GpuMeshCache meshes_;
  RenderTarget frame_{RenderTarget::Kind::Picture};
  RenderTarget shadowMap_{RenderTarget::Kind::ShadowMap};
  std::map<std::string, std::unique_ptr<RenderTarget>> pictures_;  // by camera target texture name
  std::vector<Camera*> cameras_;
  std::vector<MeshDraw> draws_;
  std::vector<std::pair<float, size_t>> transparent_;  // distance to the camera, draw index
  long long framesDrawn_ = 0;
};

}  // namespace sd
