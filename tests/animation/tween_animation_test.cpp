/*
 * Steps a scene that holds tween components and compares the animated scale, position or alpha at
 * known points of the run. The tests cover a restart by code, autoplay with a delay, a restart
 * through the reflected operation, and a fade that finds no alpha to animate.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/animation/TweenAnimation.h"

namespace sd::test {
namespace {

class TweenAnimationTest : public AnimationTest {
 protected:
  TweenAnimationTest() { engine_.LoadSceneNow(Fixture("scenes/tween_animation.json")); }
  GameObject& Object(const char* path) { return *engine_.Find(path); }
};

TEST_F(TweenAnimationTest, RestartedByCodeBeforeItsObjectStartedPlaysFromItsBeginningEachTime) {
  GameObject& text = Object("EndGameUI/CongratulationsText");
  auto* tween = text.GetComponent<TweenAnimation>();
  Step(2);
  EXPECT_EQ(text.transform().localScale(), Vec3(0.5f)) << "no autoplay";

  // The end screen is shown and the animation restarted in the same step, before Start.
  Object("EndGameUI").SetActive(true);
  tween->Restart();
  // Restart writes the start value at once, before any step has run.
  EXPECT_EQ(text.transform().localScale(), Vec3(0));
  Step(4);
  // A run takes eight steps, so four give half the scale and eight the whole.
  EXPECT_NEAR(text.transform().localScale().x, 0.5f, 1e-5f);
  Step(4);
  EXPECT_EQ(text.transform().localScale(), Vec3(1));

  tween->Restart();
  EXPECT_EQ(text.transform().localScale(), Vec3(0));
  Step(8);
  EXPECT_EQ(text.transform().localScale(), Vec3(1));
}

TEST_F(TweenAnimationTest, AutoplayFadesThroughTheAnimatedAlphaAfterItsDelayOnUnscaledTime) {
  auto* group = Object("Banner").GetComponent<TestCanvasGroup>();
  // A tween on scaled time would stand still from here on, so the alpha can change only through
  // unscaled time.
  engine_.SetTimeScale(0);
  Step(2);  // starts, then waits out the 0.25-s delay
  EXPECT_EQ(group->alpha, 1);
  Step(2);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  Step(2);
  EXPECT_EQ(group->alpha, 0);
}

TEST_F(TweenAnimationTest, WithoutAutoplayWaitsForTheRestartOperation) {
  GameObject& sign = Object("Sign");
  Step(8);
  EXPECT_EQ(sign.transform().localPosition(), Vec3(0));

  // bind() asks for a LoadContext, but Restart is bound without an argument, so this one finds no
  // objects and no paths.
  struct NoContext : LoadContext {
    GameObject* FindObject(std::string_view) override { return nullptr; }
    std::string AssetPath(std::string_view) override { return {}; }
    const ProjectSettings& project() const override { return Engine::Current().project(); }
  } ctx;
  const OpInfo* restart = TweenAnimation::StaticType().op("Restart");
  ASSERT_NE(restart, nullptr);
  restart->bind(nullptr, ctx)(*sign.GetComponent<TweenAnimation>());
  Step(8);
  EXPECT_EQ(sign.transform().localPosition(), Vec3(0, 2, 0));
}

TEST_F(TweenAnimationTest, FadeWithoutAnAlphaIsAnErrorNamingTheComponent) {
  Step(1);
  EXPECT_EQ(engine_.errorCount(), 1);
  // The trace holds messages as JSON strings, so quotes inside a message have a backslash before
  // them.
  EXPECT_NE(TraceText().find("TweenAnimation: no component of \\\"Label\\\" has an animated float \\\"alpha\\\""),
            std::string::npos)
      << TraceText();
  Step(4);
  // Further steps must not report the same fault again.
  EXPECT_EQ(engine_.errorCount(), 1);
}

}  // namespace
}  // namespace sd::test
