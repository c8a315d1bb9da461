// The renderer's cameras, meshes, light and atmosphere are the components switched on now:
// they join on enable and leave on disable, deactivation and destruction.
#include <gtest/gtest.h>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/render/RenderScene.h"

namespace sd::test {
namespace {

TEST(RenderLists, FollowEnablingDisablingAndDestruction) {
  RenderScene s("meshes");
  std::vector<MeshDraw> draws;
  s.render.CollectMeshDraws(draws);
  // This is the baseline for the counts at the end. It must not be zero, because draws[0] is used
  // there.
  const size_t meshes = draws.size();
  ASSERT_GT(meshes, 0u);

  // Both lights hang under one parent, so switching the parent switches them together.
  GameObject& lamps = s.engine.CreateObject("Lamps");
  Light& first = s.engine.CreateObject("First", &lamps).AddComponent<Light>();
  Light& second = s.engine.CreateObject("Second", &lamps).AddComponent<Light>();
  Atmosphere& air = s.engine.CreateObject("Air").AddComponent<Atmosphere>();
  Camera& camera = s.engine.CreateObject("Camera").AddComponent<Camera>();
  EXPECT_EQ(s.render.light(), &first);
  EXPECT_EQ(s.render.atmosphere(), &air);

  first.setEnabled(false);
  EXPECT_EQ(s.render.light(), &second);
  // Switching the first light on again puts it behind the second: the order is that of switching
  // on, not of creation.
  first.setEnabled(true);
  EXPECT_EQ(s.render.light(), &second) << "the one switched on first";
  lamps.SetActive(false);
  EXPECT_EQ(s.render.light(), nullptr);
  lamps.SetActive(true);

  s.engine.Destroy(air.gameObject());
  EXPECT_EQ(s.render.atmosphere(), nullptr) << "gone from the frame it is destroyed in";
  std::vector<Camera*> cameras;
  s.render.CollectCameras(cameras);
  EXPECT_EQ(cameras, std::vector<Camera*>{&camera});
  camera.gameObject().SetActive(false);
  // The list still holds the camera from the call before, so it ends up empty only if
  // CollectCameras clears it first.
  s.render.CollectCameras(cameras);
  EXPECT_TRUE(cameras.empty());

  // The renderer is fetched before draws is filled again, since the refill replaces the entry it
  // is reached through.
  MeshRenderer& renderer = *draws[0].renderer->gameObject().GetComponent<MeshRenderer>();
  renderer.setEnabled(false);
  s.render.CollectMeshDraws(draws);
  EXPECT_EQ(draws.size(), meshes - 1);
  // A frame passes while the renderer is off, so rejoining is tried across frames and not just
  // within one.
  s.engine.Frame(1.0 / 60);
  renderer.setEnabled(true);
  s.render.CollectMeshDraws(draws);
  EXPECT_EQ(draws.size(), meshes);
}

}  // namespace
}  // namespace sd::test
