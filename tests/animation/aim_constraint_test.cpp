/*
 * Checks how a rig's weight blends a head between its rest pose and a look at a target. The
 * fixture builds the robot, rig and player, and each test sets a weight, steps frames and reads
 * the yaw. A default step is 0.125 seconds.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/animation/MultiAimConstraint.h"
#include "engine/animation/Rig.h"
#include "engine/tween/Tween.h"

namespace sd::test {
namespace {

// A robot at the origin facing +z, its head one metre up; the player stands off to its right.
class AimTest : public AnimationTest {
 protected:
  AimTest()
      : robot_(engine_.CreateObject("Robot")),
        head_(engine_.CreateObject("Head", &robot_)),
        rigObject_(engine_.CreateObject("Rig_Head", &robot_)),
        player_(engine_.CreateObject("Player")),
        rig_(rigObject_.AddComponent<Rig>()) {
    head_.transform().setLocalPosition({0, 1, 0});
    // Level with the head and straight along +x, so a full look is a pure yaw of 90 degrees from
    // +z.
    player_.transform().setPosition({5, 1, 0});
    auto& aim = engine_.CreateObject("HeadAim", &rigObject_).AddComponent<MultiAimConstraint>();
    aim.constrainedObject = Ref<Transform>(&head_.transform(), head_.life());
    aim.aimTarget = Ref<Transform>(&player_.transform(), player_.life());
    // Starts with the aim switched off, so a test sees only the weight it sets.
    rig_.weight = 0;
  }

  float HeadYaw() const { return head_.transform().localEulerAngles().y; }

  // Members are initialised in this order, and robot_ must come first because the head and the rig
  // are created as its children.
  GameObject& robot_;
  GameObject& head_;
  GameObject& rigObject_;
  GameObject& player_;
  Rig& rig_;
};

struct WeightCase {
  float weight, yaw;
};

class AimWeight : public AimTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(AimWeight, BlendsTheHeadsLookByTheRigsWeight) {
  rig_.weight = GetParam().weight;
  Step(1);
  EXPECT_NEAR(HeadYaw(), GetParam().yaw, 1e-2f);
  // Blending from the last result instead of the rest pose would go on from 45 to 67.5 at weight
  // 0.5.
  Step(3);
  EXPECT_NEAR(HeadYaw(), GetParam().yaw, 1e-2f) << "the blend does not creep frame after frame";
}

// Weight 2 expects the same 90 as weight 1, so an excess weight must not overshoot. The names use
// weight times 10, as a test name cannot hold a decimal point: 0.5 becomes Weight5.
INSTANTIATE_TEST_SUITE_P(Weights, AimWeight,
                         ::testing::Values(WeightCase{0, 0}, WeightCase{0.5f, 45}, WeightCase{1, 90}, WeightCase{2, 90}),
                         [](const auto& p) { return "Weight" + std::to_string(static_cast<int>(p.param.weight * 10)); });

TEST_F(AimTest, FollowsATurnedBodyAndAMovingTarget) {
  rig_.weight = 1;
  robot_.transform().setLocalEulerAngles({0, 90, 0});  // the robot now faces the player
  Step(1);
  EXPECT_NEAR(head_.transform().eulerAngles().y, 90, 1e-2f);
  EXPECT_NEAR(HeadYaw(), 0, 1e-2f);
  // Now behind the world's +z, so the world yaw is 180.
  player_.transform().setPosition({0, 1, -5});
  Step(1);
  EXPECT_NEAR(head_.transform().eulerAngles().y, 180, 1e-2f);
}

TEST_F(AimTest, RigWeightTweensBuiltPausedAndRestartedTurnTheHeadInAndBackOut) {
  Rig* rig = &rig_;
  auto weightTween = [rig](float end) {
    // At 0.125 a frame, two frames make 0.25 seconds and finish this 0.2 second tween.
    return TweenFloat(
               rig->life(), [rig] { return rig->weight; }, [rig](float w) { rig->weight = w; }, end, 0.2f)
        .SetAutoKill(false)
        .Pause();
  };
  Tween enable = weightTween(1);
  Tween disable = weightTween(0);
  // Half a second passes with both tweens built, which shows that a paused one leaves the weight
  // alone.
  Step(4);
  EXPECT_NEAR(HeadYaw(), 0, 1e-3f);

  enable.Restart();
  Step(2);
  EXPECT_NEAR(HeadYaw(), 90, 1e-2f);
  disable.Restart();
  Step(2);
  EXPECT_NEAR(HeadYaw(), 0, 1e-2f);
  enable.Restart();
  EXPECT_EQ(rig_.weight, 0) << "replays from the weight it first started from";
  Step(2);
  EXPECT_NEAR(HeadYaw(), 90, 1e-2f);
}

TEST_F(AimTest, HeadTurnedByOtherMeansBecomesTheNewRest) {
  rig_.weight = 0.5f;
  Step(1);
  // The head rested at 0 and stood at 45. With 90 as the new rest, halfway between 90 and the
  // target's 90 is still 90; the old rest would give 45 again.
  head_.transform().setLocalEulerAngles({0, 90, 0});
  Step(1);
  EXPECT_NEAR(HeadYaw(), 90, 1e-2f) << "already looking at the player from its new rest";
}

TEST_F(AimTest, ConstraintOutsideARigWarnsOnceAndLeavesTheHead) {
  GameObject& loose = engine_.CreateObject("LooseAim");
  auto& aim = loose.AddComponent<MultiAimConstraint>();
  // The roles are swapped: a working constraint would turn the player towards the head, so a yaw
  // still at 0 proves it did nothing.
  aim.constrainedObject = Ref<Transform>(&player_.transform(), player_.life());
  aim.aimTarget = Ref<Transform>(&head_.transform(), head_.life());
  Step(3);
  EXPECT_EQ(LogLines("warning"), 1);
  EXPECT_NEAR(player_.transform().eulerAngles().y, 0, 1e-3f);
}

}  // namespace
}  // namespace sd::test
