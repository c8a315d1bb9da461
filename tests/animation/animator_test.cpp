/*
 * Drives animators through parameters and checks the state they reach, the values they write and
 * the warnings they log. Most tests load one of the game's own assets and step the engine by hand;
 * eight default frames make one second. A parameter set between steps takes effect in a later
 * frame, so tests step once before reading the new state. Warning counts matter as much as poses,
 * since a repeated mistake must be reported only once.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"

namespace sd::test {
namespace {

float Yaw(const Transform& t) { return t.localEulerAngles().y; }

TEST_F(AnimationTest, DoorOpensOnceWhenItsBoolTurnsTrueAndStaysOpen) {
  static const int IsOpen = Animator::StringToHash("isOpen");
  Animator& door = AnimatedObject("Door", "animation/door.json");
  Transform& t = door.transform();
  // A start other than 0 tells a relative turn from an absolute one: 30 + 90 = 120.
  t.setLocalEulerAngles({0, 30, 0});
  Step(8);
  EXPECT_EQ(door.stateName(), "Closed");
  EXPECT_NEAR(Yaw(t), 30, 1e-3f);

  door.SetBool(IsOpen, true);
  Step(1);
  EXPECT_EQ(door.stateName(), "Open");
  // Half a second into the clip the door must be on its way, strictly between 60 and 120.
  Step(4);
  EXPECT_GT(Yaw(t), 60);
  EXPECT_LT(Yaw(t), 120);
  Step(16);
  EXPECT_NEAR(Yaw(t), 120, 1e-3f) << "turned 90 degrees from where the scene put it";

  // Once played, the clip holds without writing: nothing replays it.
  t.setLocalEulerAngles({0, 10, 0});
  // Turning the bool off and on again must not replay the clip, so the hand-set 10 degrees stays.
  door.SetBool(IsOpen, false);
  Step(2);
  // Set by name here and by hash above; both must reach the same parameter.
  door.SetBool("isOpen", true);
  Step(8);
  EXPECT_NEAR(Yaw(t), 10, 1e-3f);
  EXPECT_TRUE(door.GetBool(IsOpen));
  EXPECT_EQ(LogLines("warning"), 0);
}

TEST_F(AnimationTest, ButtonIsPressedBackAlongItsOwnForwardAxis) {
  Animator& button = AnimatedObject("Button_Red", "animation/button.json");
  Transform& t = button.transform();
  t.setLocalPosition({1, 1, 5});
  t.setLocalEulerAngles({0, 90, 0});  // facing +x
  Step(1);
  button.SetBool("isPressed", true);
  Step(4);
  // Pressing moves 0.02 against the button's forward. Facing +x, that takes x from 1 to 0.98 and
  // leaves y and z alone.
  EXPECT_NEAR(t.localPosition().x, 1 - 0.02f, 1e-5f);
  EXPECT_NEAR(t.localPosition().y, 1, 1e-5f);
  EXPECT_NEAR(t.localPosition().z, 5, 1e-5f);
}

TEST_F(AnimationTest, TriggersAreUsedUpByTheTransitionTheyFire) {
  Animator& dialog = AnimatedObject("Canvas_GDPR_Analytics_Window", "animation/dialog.json");
  auto& group = dialog.gameObject().AddComponent<TestCanvasGroup>();
  static const int Disappear = Animator::StringToHash("Disappear");
  Step(1);
  EXPECT_EQ(dialog.stateName(), "Idle");

  dialog.SetTrigger("Appear");
  Step(1);
  EXPECT_EQ(dialog.stateName(), "Shown");
  Step(2);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_EQ(dialog.transform().localScale(), Vec3(1, 1, 1));

  dialog.SetTrigger(Disappear);
  Step(1);
  EXPECT_EQ(dialog.stateName(), "Hidden");
  // Enough frames for a leftover Appear to bring the dialog back, had the first transition not
  // used it up.
  Step(4);
  EXPECT_EQ(dialog.stateName(), "Hidden") << "a spent Appear does not fire again";
  EXPECT_EQ(group.alpha, 0);

  dialog.SetTrigger("Appear");
  // Withdrawn before any frame runs, so no transition can see it.
  dialog.ResetTrigger("Appear");
  Step(2);
  EXPECT_EQ(dialog.stateName(), "Hidden");
}

// The alpha expected after two paused frames of 0.0625 seconds each.
struct TimeCase {
  bool unscaled;
  float alphaAfterPausedFrames;
};

class AnimatorTime : public AnimationTest, public ::testing::WithParamInterface<TimeCase> {};

// With the time scale at 0, the unscaled dialog still gains 0.125 seconds and reaches alpha 0.5.
// The scaled one expects 0, not the group's initial 1: it enters Shown and writes the first value
// even in a pause, then holds there.
TEST_P(AnimatorTime, UnscaledAnimatorPlaysThroughAPauseScaledOneHolds) {
  Animator& dialog = AnimatedObject("Dialog", "animation/dialog.json");
  auto& group = dialog.gameObject().AddComponent<TestCanvasGroup>();
  dialog.unscaledTime = GetParam().unscaled;
  engine_.SetTimeScale(0);
  dialog.SetTrigger("Appear");
  Step(1, 0.0625);  // enters Shown at alpha 0
  Step(2, 0.0625);
  EXPECT_FLOAT_EQ(group.alpha, GetParam().alphaAfterPausedFrames);
}

INSTANTIATE_TEST_SUITE_P(Clock, AnimatorTime, ::testing::Values(TimeCase{true, 0.5f}, TimeCase{false, 0}),
                         [](const auto& p) { return p.param.unscaled ? "Unscaled" : "Scaled"; });

TEST_F(AnimationTest, UnknownParameterIsWarnedOnceAndIgnored) {
  Animator& door = AnimatedObject("Door", "animation/door.json");
  // Misspelt on purpose; three calls must give a single warning.
  for (int i = 0; i < 3; ++i) door.SetBool("isOpne", true);
  EXPECT_EQ(LogLines("warning"), 1);
  // A hash that this controller does not know counts as a new mistake, which brings the total to
  // 2.
  for (int i = 0; i < 3; ++i) door.SetTrigger(Animator::StringToHash("Appear"));
  EXPECT_EQ(LogLines("warning"), 2);
  door.SetTrigger("isOpen");  // a bool, not a trigger
  EXPECT_EQ(LogLines("warning"), 3);
  Step(4);
  EXPECT_EQ(door.stateName(), "Closed");
  // The backslashes are part of the searched text, because the trace holds the quotes in escaped
  // form.
  EXPECT_NE(TraceText().find("parameter \\\"isOpne\\\" does not exist in animation/door.json"), std::string::npos)
      << TraceText();
  EXPECT_EQ(engine_.errorCount(), 0);
}

TEST_F(AnimationTest, AnimatorWithoutControllerWarnsOnceAndDoesNothing) {
  GameObject& object = engine_.CreateObject("Door");
  auto& animator = object.AddComponent<Animator>();
  animator.SetBool("isOpen", true);
  // The repeated call and the two frames must add no second warning.
  animator.SetBool("isOpen", true);
  Step(2);
  EXPECT_EQ(LogLines("warning"), 1);
  EXPECT_EQ(animator.stateName(), "");
}

TEST_F(AnimationTest, MissingPartOrFloatIsWarnedAndTheRestPlays) {
  // The dialog's object has no component with "alpha": the scale still plays.
  Animator& dialog = AnimatedObject("Dialog", "animation/dialog.json");
  dialog.SetTrigger("Appear");
  Step(4);
  EXPECT_EQ(dialog.transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(LogLines("warning"), 2) << "one for each state that fades";
  EXPECT_EQ(engine_.errorCount(), 0);
}

TEST_F(AnimationTest, SwitchedOffAnimatorHoldsItsStateAndPlaysOnWhenBack) {
  static const int IsOpen = Animator::StringToHash("isOpen");
  Animator& door = AnimatedObject("Door", "animation/door.json");
  Step(1);
  door.gameObject().SetActive(false);
  // Set while the object is off: the value has to be kept, though 20 frames (2.5 seconds) must not
  // move the door.
  door.SetBool(IsOpen, true);
  Step(20);
  EXPECT_NEAR(Yaw(door.transform()), 0, 1e-3f);
  door.gameObject().SetActive(true);
  Step(20);
  // The whole 90 degree turn from a start at 0, played only after the object came back.
  EXPECT_NEAR(Yaw(door.transform()), 90, 1e-3f);
}

TEST_F(AnimationTest, DoorFromASceneFileOpens) {
  engine_.LoadSceneNow(Fixture("scenes/door.json"));
  auto* door = engine_.Find("Door")->GetComponent<Animator>();
  // ASSERT ends the test on failure, as the lines below use the pointer.
  ASSERT_NE(door, nullptr);
  ASSERT_NE(door->controller, nullptr);
  door->SetBool("isOpen", true);
  Step(20);
  EXPECT_NEAR(Yaw(door->transform()), 120, 1e-3f);
  // The dump names the controller by its asset path, not by its contents.
  EXPECT_EQ(engine_.Dump(door->gameObject())["components"][0]["controller"]["asset"], "animation/door.json");
}

}  // namespace
}  // namespace sd::test
