/*
 * Draws the scene's meshes for each camera, with one directional light, its shadow map, ambient
 * light and fog. Render gathers cameras and draws into reused lists, then fills the shadow map,
 * then the pictures of cameras with a target texture, and last the screen cameras, because each
 * stage samples what the earlier ones made. DrawView sets what is common to a view and sorts the
 * transparent draws; DrawMesh sets what differs per mesh. GL state carries over between these
 * steps, so each one sets the state it depends on.
 */
#include <epoxy/gl.h>

#include "engine/backend/desktop/SceneRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/desktop/DesktopError.h"
#include "engine/backend/desktop/Shaders.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace sd {

namespace {

constexpr GLint kPictureUnit = 0;
constexpr GLint kShadowUnit = 1;
constexpr float kShadowReach = 30;  // metres around the camera that shadows cover
constexpr int kDropUnusedMeshesEvery = 300;  // frames

Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

Color ColorOr(const Material& m, const char* property, Color fallback) {
  return m.HasProperty(property) ? m.GetColor(property) : fallback;
}

}  // namespace

// The scene's light, sky and fog, or the defaults of a scene that has none.
struct SceneRenderer::Lighting {
  // Points the way the light travels, from the light towards the scene.
  Vec3 direction = glm::normalize(Vec3{0.35f, -1, 0.25f});
  Vec3 color{1, 0.96f, 0.9f};
  bool shadows = true;
  Color sky{0.55f, 0.7f, 0.9f, 1};
  Vec3 ambient{0.35f, 0.37f, 0.42f};
  bool fog = false;
  Vec3 fogColor{0, 0, 0};
  float fogStart = 0, fogEnd = 1;
};

// Uniform locations looked up once, so that drawing does no lookups by name. The two shadow
// locations belong to another program and stay 0 until the SceneRenderer constructor fills them
// in.
struct SceneRenderer::LitUniforms {
  explicit LitUniforms(const ShaderProgram& p)
      : model(p.Uniform("uModel")),
        normalMatrix(p.Uniform("uNormalMatrix")),
        viewProjection(p.Uniform("uViewProjection")),
        lightViewProjection(p.Uniform("uLightViewProjection")),
        cameraPosition(p.Uniform("uCameraPosition")),
        fog(p.Uniform("uFog")),
        baseColor(p.Uniform("uBaseColor")),
        emission(p.Uniform("uEmission")),
        lightDirection(p.Uniform("uLightDirection")),
        lightColor(p.Uniform("uLightColor")),
        ambient(p.Uniform("uAmbient")),
        fogColor(p.Uniform("uFogColor")),
        shadowTaps(p.Uniform("uShadowTaps")),
        shadowTexel(p.Uniform("uShadowTexel")),
        showsPicture(p.Uniform("uShowsPicture")),
        shadowModel(0),
        shadowLightViewProjection(0) {
    // glUniform1i writes to the program in use, so the program is selected first. The sampler
    // units are kept in the program and need no setting per frame.
    glUseProgram(p.id());
    glUniform1i(p.Uniform("uPicture"), kPictureUnit);
    glUniform1i(p.Uniform("uShadowMap"), kShadowUnit);
  }
  GLint model, normalMatrix, viewProjection, lightViewProjection, cameraPosition, fog, baseColor, emission,
      lightDirection, lightColor, ambient, fogColor, shadowTaps, shadowTexel, showsPicture;
  GLint shadowModel, shadowLightViewProjection;  // of the shadow program
};

// uniforms_ is built from *lit_, so the class must declare lit_ before it.
SceneRenderer::SceneRenderer(Engine& engine)
    : scene_(engine.module<RenderModule>()),
      lit_(std::make_unique<ShaderProgram>("lit", shaders::kLitVertex, shaders::kLitFragment)),
      shadow_(std::make_unique<ShaderProgram>("shadow", shaders::kShadowVertex, shaders::kShadowFragment)),
      uniforms_(std::make_unique<LitUniforms>(*lit_)) {
  uniforms_->shadowModel = shadow_->Uniform("uModel");
  uniforms_->shadowLightViewProjection = shadow_->Uniform("uLightViewProjection");
}

SceneRenderer::~SceneRenderer() = default;

// Creates the named picture on first request. The target has no GL storage until it is bound.
RenderTarget& SceneRenderer::Picture(const std::string& name) {
  auto& slot = pictures_[name];
  if (!slot) slot = std::make_unique<RenderTarget>(RenderTarget::Kind::Picture);
  return *slot;
}

void SceneRenderer::Render(int width, int height) {
  const RenderQuality& quality = QualityFor(QualitySettings::level(), QualitySettings::count());
  scene_.CollectCameras(cameras_);
  scene_.CollectMeshDraws(draws_);

  Lighting lighting;
  const Light* light = scene_.light();
  const Atmosphere* atmosphere = scene_.atmosphere();
  if (light) {
    lighting.direction = light->transform().forward();
    // The intensity is folded into the colour, so components can exceed 1.
    lighting.color = Rgb(light->color) * light->intensity;
    lighting.shadows = light->shadows;
  }
  if (atmosphere) {
    lighting.sky = atmosphere->skyColor;
    lighting.ambient = Rgb(atmosphere->ambientColor);
    lighting.fog = atmosphere->fog;
    lighting.fogColor = Rgb(atmosphere->fogColor);
    lighting.fogStart = atmosphere->fogStart;
    lighting.fogEnd = atmosphere->fogEnd;
  }

  glEnable(GL_DEPTH_TEST);
  const Mat4 lightViewProjection = DrawShadowMap(lighting, quality);

  // Camera textures come before the screen, so surfaces on screen show this frame's pictures. A
  // texture camera that sees another's picture gets this frame's or the last one's, depending on
  // their order in the list.
  for (const Camera* camera : cameras_) {
    if (camera->rendersToScreen()) continue;
    Picture(camera->targetTexture).Bind(quality.cameraTextureSize, quality.cameraTextureSize);
    DrawView(*camera, 1.0f, camera->targetTexture, lighting, quality, lightViewProjection);
  }

  // Below full resolution the scene is drawn off screen, then scaled onto the window.
  const bool scaled = quality.resolutionScale < 1;
  // A 1280x720 window at scale 0.75 gives a 960x540 frame; the lower bound of 1 covers tiny
  // windows.
  const int frameWidth = std::max(1, static_cast<int>(static_cast<float>(width) * quality.resolutionScale));
  const int frameHeight = std::max(1, static_cast<int>(static_cast<float>(height) * quality.resolutionScale));
  if (scaled) {
    frame_.Bind(frameWidth, frameHeight);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
  }
  const Color sky = lighting.sky;
  glClearColor(sky.r, sky.g, sky.b, 1);
  // glClear leaves the depth buffer alone while depth writes are masked off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  bool first = true;
  for (const Camera* camera : cameras_) {
    if (!camera->rendersToScreen()) continue;
    // Cameras of higher depth draw over the ones before, on a fresh depth buffer.
    if (!first) glClear(GL_DEPTH_BUFFER_BIT);
    first = false;
    // The aspect comes from the window's size, not the rounded frame size, so scaling does not
    // distort the view. The empty target tells DrawView not to clear, which would wipe the cameras
    // before it.
    DrawView(*camera, static_cast<float>(width) / static_cast<float>(std::max(height, 1)), {}, lighting, quality,
             lightViewProjection);
  }

  if (scaled) {
    // Only colour is copied, as linear filtering is not allowed for depth. Either path ends with
    // the window's framebuffer bound and a full viewport.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glBlitFramebuffer(0, 0, frameWidth, frameHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  if (++framesDrawn_ % kDropUnusedMeshesEvery == 0) meshes_.DropUnused();
}

// Renders the light's depth and returns the matrix that the views use to look it up, or the
// identity when shadows are off. It leaves the depth texture bound to the shadow unit for the
// views that follow.
Mat4 SceneRenderer::DrawShadowMap(const Lighting& lighting, const RenderQuality& quality) {
  const bool on = lighting.shadows && quality.shadowMapSize > 0;
  // Without shadows the shader samples nothing, but its shadow unit still holds a depth texture.
  shadowMap_.Bind(on ? quality.shadowMapSize : 1, on ? quality.shadowMapSize : 1, quality.softShadows);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  if (!on) return Mat4(1);

  // The light's box is centred a little ahead of the first screen camera.
  Vec3 focus{0, 0, 0};
  // Without a screen camera the first camera of any kind serves, and without cameras the box stays
  // at the origin.
  auto viewer = std::find_if(cameras_.begin(), cameras_.end(), [](const Camera* c) { return c->rendersToScreen(); });
  if (viewer == cameras_.end()) viewer = cameras_.begin();
  if (viewer != cameras_.end()) focus = (*viewer)->transform().position() + (*viewer)->transform().forward() * (kShadowReach * 0.5f);
  // An up vector nearly parallel to the light would leave the view matrix undefined, so a steep
  // light takes the z axis instead.
  const Vec3 up = std::abs(lighting.direction.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  // With a reach of 30 the light's eye sits 60 metres back from the focus and the box is 60 metres
  // wide and 120 deep. The focus is thus at mid-depth, and casters up to 60 metres towards the
  // light are still caught.
  const Mat4 view = glm::lookAtLH(focus - lighting.direction * (2 * kShadowReach), focus, up);
  const Mat4 projection = glm::orthoLH_NO(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 0.0f, 4 * kShadowReach);
  const Mat4 lightViewProjection = projection * view;

  glUseProgram(shadow_->id());
  glUniformMatrix4fv(uniforms_->shadowLightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  glDisable(GL_CULL_FACE);  // single-sided planes cast shadows too
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the light, so that lit surfaces do not shadow
  // themselves.
  glPolygonOffset(2.0f, 4.0f);
  for (const MeshDraw& draw : draws_) {
    // Transparent surfaces cast no shadow.
    if (draw.material->transparent || !draw.renderer->mesh || draw.mesh->indices.empty()) continue;
    const GpuMesh& gpu = meshes_.Get(draw.renderer->mesh);
    glUniformMatrix4fv(uniforms_->shadowModel, 1, GL_FALSE, glm::value_ptr(draw.model));
    glBindVertexArray(gpu.vertexArray);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  return lightViewProjection;
}

// Draws all meshes from one camera into the framebuffer the caller has bound. A non-empty target
// names the picture being drawn; it is cleared here and passed on so that DrawMesh can skip
// surfaces showing it.
void SceneRenderer::DrawView(const Camera& camera, float aspect, const std::string& target, const Lighting& lighting,
                             const RenderQuality& quality, const Mat4& lightViewProjection) {
  if (!target.empty()) {
    const Color sky = lighting.sky;
    glClearColor(sky.r, sky.g, sky.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  const LitUniforms& u = *uniforms_;
  const Vec3 eye = camera.transform().position();
  const Mat4 viewProjection = camera.ViewProjectionMatrix(aspect);
  const bool shadows = lighting.shadows && quality.shadowMapSize > 0;

  glUseProgram(lit_->id());
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(eye));
  glUniform4f(u.fog, lighting.fogStart, lighting.fogEnd, lighting.fog ? 1.0f : 0.0f, quality.pixelFog ? 1.0f : 0.0f);
  glUniform3fv(u.fogColor, 1, glm::value_ptr(lighting.fogColor));
  glUniform3fv(u.lightDirection, 1, glm::value_ptr(lighting.direction));
  glUniform3fv(u.lightColor, 1, glm::value_ptr(lighting.color));
  glUniform3fv(u.ambient, 1, glm::value_ptr(lighting.ambient));
  // No samples without shadows, one for a hard edge, four for a soft one.
  glUniform1i(u.shadowTaps, !shadows ? 0 : quality.softShadows ? 4 : 1);
  // A 2048-texel map gives a step of 1/2048; the lower bound avoids dividing by zero when the
  // level has no shadows.
  glUniform1f(u.shadowTexel, 1.0f / static_cast<float>(std::max(quality.shadowMapSize, 1)));

  // Culling is turned on again here because the shadow pass and the transparent pass of an earlier
  // view leave it off.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  transparent_.clear();
  for (size_t i = 0; i < draws_.size(); ++i) {
    if (draws_[i].material->transparent) {
      // Distance is measured to the mesh's origin, the translation column of its matrix, not to
      // its nearest point.
      transparent_.emplace_back(glm::distance(eye, Vec3(draws_[i].model[3])), i);
      continue;
    }
    DrawMesh(draws_[i], target);
  }

  if (transparent_.empty()) return;
  // Farthest first, since blending gives the right result only over what already lies behind.
  std::sort(transparent_.begin(), transparent_.end(), [](auto& a, auto& b) { return a.first > b.first; });
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still hidden by opaque ones in front, but do not write depth that
  // would hide each other.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);  // water is seen from below too
  for (auto& [distance, i] : transparent_) DrawMesh(draws_[i], target);
  // Restored so that later depth clears and opaque draws work.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneRenderer::DrawMesh(const MeshDraw& draw, const std::string& target) {
  const Material& m = *draw.material;
  // A camera never draws the surface that shows its own picture: it would read what it writes.
  if (!m.renderTexture.empty() && m.renderTexture == target) return;
  if (!draw.renderer->mesh || draw.mesh->indices.empty()) return;
  const LitUniforms& u = *uniforms_;
  const glm::mat3 linear(draw.model);
  // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
  // turns into (0.5, 1, 1) for normals.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  const Color base = ColorOr(m, "_BaseColor", {1, 1, 1, 1});
  const Color emission = ColorOr(m, "_EmissionColor", {0, 0, 0, 1});
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(draw.model));
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4f(u.baseColor, base.r, base.g, base.b, base.a);
  glUniform3f(u.emission, emission.r, emission.g, emission.b);

  // Looked up with find, so a name no camera has drawn to adds no entry and the surface is drawn
  // without a picture.
  const RenderTarget* picture = nullptr;
  if (!m.renderTexture.empty())
    if (auto it = pictures_.find(m.renderTexture); it != pictures_.end()) picture = it->second.get();
  // Set for every mesh, because the uniform keeps its value from the previous draw.
  glUniform1i(u.showsPicture, picture ? 1 : 0);
  if (picture) {
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindTexture(GL_TEXTURE_2D, picture->texture());
  }
  // A mirrored scale turns the triangles' winding around.
  glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
  const GpuMesh& gpu = meshes_.Get(draw.renderer->mesh);
  glBindVertexArray(gpu.vertexArray);
  glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace sd
