// The screen camera follows the live virtual camera of highest priority; the matrices
// keep the engine's left-handed frame all the way to OpenGL's clip space.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "tests/render/RenderScene.h"

namespace sd::test {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// cameras.json: the player's eyes (priority 10, lens 65) at (0, 1.6, 0) facing +x; an
// inactive intro camera (priority 20, lens 40); a mirror camera drawing into "Mirror".
TEST(VirtualCameras, TheScreenCameraTakesTheWinnersPlaceAndLens) {
  RenderScene s("cameras");
  s.engine.Frame(1.0 / 60);
  Camera& main = s.Get<Camera>("Main Camera");
  EXPECT_FLOAT_EQ(main.fieldOfView, 65);
  ExpectNear(main.transform().position(), {0, 1.6f, 0});
  ExpectNear(main.transform().forward(), {1, 0, 0});

  // A zoom writes the lens; the next frame's camera has it.
  s.Get<VirtualCamera>("Player/Eyes").fieldOfView = 26;
  s.engine.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(main.fieldOfView, 26);

  // A mirror's camera keeps its own place.
  ExpectNear(s.Get<Camera>("Mirror Camera").transform().position(), {5, 1, 5});
  EXPECT_FLOAT_EQ(s.Get<Camera>("Mirror Camera").fieldOfView, 60);
}

// Tweens advance before the cameras follow, so no frame draws last frame's lens or place.
TEST(VirtualCameras, AfterEachTweenStepTheScreenCameraMatchesInTheSameFrame) {
  RenderScene s("cameras");
  Camera& main = s.Get<Camera>("Main Camera");
  VirtualCamera& eyes = s.Get<VirtualCamera>("Player/Eyes");
  TweenFloat(eyes.life(), [&] { return eyes.fieldOfView; }, [&](float v) { eyes.fieldOfView = v; }, 26, 0.5f);
  TweenLocalPosition(s.engine.Find("Player")->transform(), {3, 1, 0}, 0.5f);
  for (int frame = 1; frame <= 40; ++frame) {
    s.engine.Frame(1.0 / 60);
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_FLOAT_EQ(main.fieldOfView, eyes.fieldOfView);
    ExpectNear(main.transform().position(), eyes.transform().position());
  }
  EXPECT_FLOAT_EQ(main.fieldOfView, 26);
}

TEST(VirtualCameras, HighestPriorityLiveCameraWins) {
  RenderScene s("cameras");
  Camera& main = s.Get<Camera>("Main Camera");
  GameObject& intro = *s.engine.Find("Intro");
  intro.SetActive(true);
  s.engine.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(main.fieldOfView, 40);

  intro.GetComponent<VirtualCamera>()->setEnabled(false);
  s.engine.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(main.fieldOfView, 65);

  // On equal priority the one switched on last wins.
  intro.GetComponent<VirtualCamera>()->priority = 10;
  intro.GetComponent<VirtualCamera>()->setEnabled(true);
  s.engine.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(main.fieldOfView, 40);

  s.engine.Destroy(intro);
  s.engine.Frame(1.0 / 60);
  s.engine.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(main.fieldOfView, 65);
}

TEST(VirtualCameras, CamerasComeInDepthOrder) {
  RenderScene s("cameras");
  std::vector<Camera*> cameras;
  s.render.CollectCameras(cameras);
  ASSERT_EQ(cameras.size(), 2u);
  EXPECT_EQ(cameras[0]->targetTexture, "Mirror");
  EXPECT_TRUE(cameras[1]->rendersToScreen());
}

TEST(CameraMatrices, KeepRightUpAndForwardOnTheScreen) {
  RenderScene s("cameras");
  s.engine.Frame(1.0 / 60);  // the camera now stands at the eyes, facing +x
  const Camera& c = s.Get<Camera>("Main Camera");
  const Mat4 vp = c.ViewProjectionMatrix(16.0f / 9);
  auto ndc = [&](Vec3 world) {
    const Vec4 clip = vp * Vec4(world, 1);
    return Vec3(clip) / clip.w;
  };
  const Vec3 eye{0, 1.6f, 0};
  const Vec3 ahead = ndc(eye + Vec3{5, 0, 0});
  EXPECT_NEAR(ahead.x, 0, 1e-5f);
  EXPECT_NEAR(ahead.y, 0, 1e-5f);
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  EXPECT_GT(ndc(eye + Vec3{5, 0, -1}).x, 0);  // facing +x, the right hand is -z
  EXPECT_GT(ndc(eye + Vec3{5, 1, 0}).y, 0);
  EXPECT_NEAR(ndc(eye + Vec3{c.nearClipPlane, 0, 0}).z, -1, 1e-4f);
  EXPECT_NEAR(ndc(eye + Vec3{c.farClipPlane, 0, 0}).z, 1, 1e-4f);
  // The vertical field of view reaches the top edge at half its angle.
  const float halfHeight = 5 * std::tan(glm::radians(c.fieldOfView / 2));
  EXPECT_NEAR(ndc(eye + Vec3{5, halfHeight, 0}).y, 1, 1e-4f);
}

}  // namespace
}  // namespace sd::test
