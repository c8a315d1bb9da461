// Sprint, stamina and crouch on the PlayerTest scene, through the sprint (Left Shift) and
// crouch (C) actions and the on-screen sprint control's operations.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "game/Scripts/Player/PlayerMovement.h"
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

using sd::Vec3;

// Walks forward and starts a sprint once the body moves.
void StartSprinting(PlayerRun& run) {
  run.Key("W", true);
  run.Frames(2);
  run.Key("Left Shift", true);
  run.Frames(1);
  // A failed ASSERT leaves only this helper, not the calling test, which goes on and may report
  // failures of its own. The frames before the press matter because a sprint is refused to a
  // standing body.
  ASSERT_TRUE(run.BodyFlag("isSprinting"));
}

bool BarShown(PlayerRun& run) { return run.Object("Player/HUD/StaminaBar").activeSelf(); }

float Speed(PlayerRun& run, int frames) {
  // Runs the scene for `frames` frames as a side effect, so stamina and timers move on too.
  // Divided by the run's own step, the result holds at any frame rate: 1.5 m in 30 frames of 1/60
  // s gives 3 m/s. `frames` must be above zero.
  const Vec3 from = run.Object("Player").transform().position();
  run.Frames(frames);
  const Vec3 to = run.Object("Player").transform().position();
  return std::hypot(to.x - from.x, to.z - from.z) / static_cast<float>(frames * run.step());
}

TEST(PlayerStamina, DurationsOfTheSprintTheThresholdAndTheRefill) {
  for (double step : {1.0 / 60, 1.0 / 30}) {
    SCOPED_TRACE(step);
    RunOptions options;
    options.step = step;
    PlayerRun run = FreePlayer(options);
    EXPECT_FALSE(BarShown(run)) << "hidden while full";
    StartSprinting(run);
    EXPECT_TRUE(BarShown(run));

    const int sprint = run.FramesUntil([&] { return !run.BodyFlag("isSprinting"); }, 1000);
    // Stamina drains by 16 a second, so 100 lasts 6.25 s, or 375 frames at 60 fps. The 1 added is
    // the sprinting frame that StartSprinting() already ran.
    EXPECT_NEAR((sprint + 1) * step, 100.0 / 16, step + 1e-6) << "a sprint from full stamina";
    EXPECT_FLOAT_EQ(run.Body("CurrentStamina"), 0);
    EXPECT_FALSE(run.BodyFlag("canSprint"));
    EXPECT_FLOAT_EQ(run.Float("Player/HUD/StaminaBar/Fill", "Image", "fillAmount"), 0);

    const int allowed = run.FramesUntil([&] { return run.BodyFlag("canSprint"); }, 1000);
    EXPECT_NEAR(allowed * step, 5.0 / 14, step + 1e-6) << "sprint allowed again";
    EXPECT_FALSE(run.BodyFlag("isSprinting")) << "the held sprint does not resume";

    const int refill = run.FramesUntil([&] { return !BarShown(run); }, 1000);
    // Refilling adds 14 a second: the threshold of 5 is back after 0.36 s, the full 100 after 7.14
    // s. Both waits are added because the second starts where the first ended, not at 0.
    EXPECT_NEAR((allowed + refill) * step, 100.0 / 14, 2 * step + 1e-6) << "a full refill from 0";
    EXPECT_FLOAT_EQ(run.Body("CurrentStamina"), 100);

    // A new press while moving sprints again.
    run.Key("Left Shift", false);
    run.Frames(1);
    run.Key("Left Shift", true);
    run.Frames(1);
    EXPECT_TRUE(run.BodyFlag("isSprinting"));
  }
}

TEST(PlayerSprint, TheTestIsMadeOnceAtThePress) {
  PlayerRun run = FreePlayer();
  // Pressed while standing still: stays off when the player then walks.
  run.Key("Left Shift", true);
  run.Frames(1);
  run.Key("W", true);
  run.Frames(3);
  EXPECT_FALSE(run.BodyFlag("isSprinting"));
  EXPECT_NEAR(Speed(run, 30), 1.5f, 0.01f);

  // Pressed again while moving: on, and it stays on when the player stops.
  run.Key("Left Shift", false);
  run.Frames(1);
  run.Key("Left Shift", true);
  run.Frames(1);
  EXPECT_NEAR(Speed(run, 30), 3.0f, 0.01f);
  run.Key("W", false);
  run.Frames(30);
  EXPECT_TRUE(run.BodyFlag("isSprinting"));
  const float stamina = run.Body("CurrentStamina");
  run.Frames(30);
  // 30 frames are half a second, and 16 a second takes 8 in it, the same drain as when running.
  EXPECT_NEAR(run.Body("CurrentStamina"), stamina - 8, 1e-3f) << "standing still, the held sprint still drains";
  run.Key("W", true);
  run.Frames(2);
  EXPECT_NEAR(Speed(run, 30), 3.0f, 0.01f);
}

TEST(PlayerSprint, FootstepsPitchUpATenthWhileSprinting) {
  PlayerRun run = FreePlayer();
  run.Place({0, 0.02f, -5});  // shallow water: a footstep's pitch is 1 there
  run.Frames(5);
  StartSprinting(run);
  run.Get<PlayerMovement>("Player").PlayFootstep();
  EXPECT_FLOAT_EQ(run.Get<sd::AudioSource>("Player/Footsteps").pitch(), 1.1f);
}

TEST(PlayerSprint, AStaminaOfExactlyTheThresholdAllowsASprint) {
  // 5.0 passes and 4.99 does not, so the limit itself is included. The maximum is changed before
  // the start so that the run begins with that much stamina.
  for (float max : {5.0f, 4.99f}) {
    SCOPED_TRACE(max);
    RunOptions options;
    options.beforeStart = [max](sd::Engine& e) { e.Find("Player")->GetComponent<PlayerMovement>()->MaxStamina = max; };
    PlayerRun run = FreePlayer(options);
    run.Key("W", true);
    run.Frames(2);
    run.Key("Left Shift", true);
    run.Frames(1);
    EXPECT_EQ(run.BodyFlag("isSprinting"), max >= 5.0f);
  }
}

TEST(PlayerStamina, APressAndReleaseStandingStillWithFullStaminaShowsTheBarForNoFrame) {
  PlayerRun run = FreePlayer();
  run.Mark();
  run.Key("Left Shift", true);
  run.Frames(1);
  run.Key("Left Shift", false);
  run.Frames(1);
  EXPECT_FALSE(BarShown(run));
  int shows = 0;
  // Events are counted without reading their value, so a show and a hide both add one: two for the
  // press and two for the release give 4.
  for (auto& e : run.Events("active"))
    if (e["object"] == "Player/HUD/StaminaBar") ++shows;
  EXPECT_EQ(shows, 4) << "each press starts a loop that shows the bar and ends on its first step";
}

TEST(PlayerStamina, WithStaminaOffASprintNeverEndsAndTheBarIsNotTouched) {
  RunOptions options;
  options.beforeStart = [](sd::Engine& e) { e.Find("Player")->GetComponent<PlayerMovement>()->UseStamina = false; };
  PlayerRun run(options);
  run.Mark();
  run.Frames(2);
  StartSprinting(run);
  // Ten seconds, well past the 6.25 s that a full stamina would last.
  run.Frames(600);
  EXPECT_TRUE(run.BodyFlag("isSprinting"));
  EXPECT_FLOAT_EQ(run.Body("CurrentStamina"), 100);
  for (auto& e : run.Events("active")) EXPECT_NE(e["object"], "Player/HUD/StaminaBar");
}

TEST(PlayerStamina, SetCanSprintFalseHoldsUntilARunningLoopRegainsTheThreshold) {
  PlayerRun run = FreePlayer();
  auto& body = run.Get<PlayerMovement>("Player");
  body.SetCanSprint(false);
  run.Key("W", true);
  run.Frames(2);
  run.Key("Left Shift", true);
  run.Frames(5);
  EXPECT_FALSE(run.BodyFlag("isSprinting"));
  EXPECT_FALSE(run.BodyFlag("canSprint")) << "no loop runs: nothing sets it back";

  // A sprint while a loop runs, then SetCanSprint(false): the loop's next regaining step overwrites it.
  body.SetCanSprint(true);
  run.Key("Left Shift", false);
  run.Frames(1);
  run.Key("Left Shift", true);
  // Ten sprinting frames cost about 2.7 stamina, and winning that back at 14 a second takes about
  // 11 frames. The loop is therefore still running when SetCanSprint(false) comes shortly after
  // the release, and its next step turns the flag on again.
  run.Frames(10);
  run.Key("Left Shift", false);
  run.Frames(1);
  body.SetCanSprint(false);
  run.Frames(1);
  EXPECT_TRUE(run.BodyFlag("canSprint"));
}

TEST(PlayerSprint, ForcedSprintOnAPhoneRunsStraightAheadWithoutAnyTest) {
  RunOptions phone;
  phone.phone = true;
  PlayerRun run = FreePlayer(phone);
  ASSERT_TRUE(run.BodyFlag("UseMobileInput"));
  auto& body = run.Get<PlayerMovement>("Player");
  // Sprinting is forbidden first to show that the hover operation skips the test a key press goes
  // through; no walking key is held either, so all movement comes from the forced run.
  body.SetCanSprint(false);
  body.OnButtonHoverStart_Sprint();
  EXPECT_TRUE(run.BodyFlag("isForcingSprint"));
  run.Frames(2);
  EXPECT_NEAR(Speed(run, 30), 3.0f, 0.01f);
  EXPECT_FALSE(BarShown(run)) << "the forced sprint starts no stamina loop";
  EXPECT_FLOAT_EQ(run.Body("CurrentStamina"), 100);

  // A crouch during the forced sprint ends the sprint but not the forward run.
  body.SetCanSprint(true);
  run.Key("C", true);
  run.Frames(40);
  ASSERT_TRUE(run.BodyFlag("isCrouching"));
  EXPECT_FALSE(run.BodyFlag("isSprinting"));
  EXPECT_TRUE(run.BodyFlag("isForcingSprint"));
  EXPECT_NEAR(Speed(run, 30), 0.75f, 0.01f);

  // Forced again while crouched: sprint speed with the crouched capsule.
  body.OnButtonHoverStart_Sprint();
  run.Frames(1);
  EXPECT_NEAR(Speed(run, 30), 3.0f, 0.01f);
  EXPECT_FLOAT_EQ(run.Get<sd::CharacterController>("Player").height, 0.8f);

  body.OnButtonHoverStop_Sprint();
  run.Frames(1);
  EXPECT_FALSE(run.BodyFlag("isForcingSprint"));
  EXPECT_FALSE(run.BodyFlag("isSprinting"));
  EXPECT_NEAR(Speed(run, 10), 0, 1e-4f);
}

TEST(PlayerSprint, TheHoverOperationsDoNothingWithoutTouchInput) {
  PlayerRun run = FreePlayer();
  run.Get<PlayerMovement>("Player").OnButtonHoverStart_Sprint();
  EXPECT_FALSE(run.BodyFlag("isForcingSprint"));
  EXPECT_FALSE(run.BodyFlag("isSprinting"));
}

TEST(PlayerCrouch, BlendsTheCapsuleBothWaysAndEndsWithAStep) {
  PlayerRun run = FreePlayer();
  auto& capsule = run.Get<sd::CharacterController>("Player");
  run.Mark();
  run.Key("C", true);
  run.Frames(1);
  EXPECT_TRUE(run.BodyFlag("duringCrouchAnimation"));
  // The blend takes 15 frames; after 8 the height must lie strictly between both ends, which a
  // jump to either would fail.
  run.Frames(7);  // halfway through 0.25 s
  EXPECT_GT(capsule.height, 0.8f);
  EXPECT_LT(capsule.height, 1.8f);
  EXPECT_FALSE(run.BodyFlag("isCrouching")) << "the flag changes at the blend's end";
  run.FramesUntil([&] { return !run.BodyFlag("duringCrouchAnimation"); }, 60);
  EXPECT_TRUE(run.BodyFlag("isCrouching"));
  EXPECT_FLOAT_EQ(capsule.height, 0.8f);
  // Crouched, the capsule reaches from 0.8 to 1.6 m above the body's origin; standing, from 0 to
  // 1.8 m. Shrinking thus lifts its foot by 0.8 m, and the body drops by that much to meet the
  // floor.
  EXPECT_EQ(capsule.center, Vec3(0, 1.2f, 0));
  EXPECT_EQ(run.Footsteps().size(), 1u);

  run.Key("C", false);
  // A crouch press is ignored in the air, so the next one must wait until the drop that follows
  // the shrinking is over.
  run.Frames(30);  // settle on the floor
  run.Key("C", true);
  run.FramesUntil([&] { return !run.BodyFlag("isCrouching"); }, 60);
  EXPECT_FLOAT_EQ(capsule.height, 1.8f);
  EXPECT_EQ(capsule.center, Vec3(0, 0.9f, 0));
  EXPECT_EQ(run.Footsteps().size(), 2u);
  run.Frames(30);
  EXPECT_NEAR(run.Object("Player").transform().position().y, 0.02f, 0.03f) << "standing on the floor again";
}

TEST(PlayerCrouch, IgnoredInTheAirDuringABlendOrWhenNotAllowed) {
  struct Case {
    const char* name;
    std::function<void(PlayerRun&)> setUp;
  };
  const Case cases[] = {
      {"in the air", [](PlayerRun& r) { r.Place({0, 5, 0}); r.Frames(2); }},
      {"canCrouch off", [](PlayerRun& r) { r.Get<PlayerMovement>("Player").SetCanCrouch(false); }},
      {"no ability", [](PlayerRun& r) { r.Get<PlayerMovement>("Player").hasAbilityToCrouch = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRun run = FreePlayer();
    c.setUp(run);
    run.Key("C", true);
    run.Frames(30);
    EXPECT_FALSE(run.BodyFlag("isCrouching"));
    EXPECT_FALSE(run.BodyFlag("duringCrouchAnimation"));
  }

  PlayerRun run = FreePlayer();
  run.Key("C", true);
  run.Frames(5);
  run.Key("C", false);
  run.Frames(1);
  run.Key("C", true);  // during the blend
  // Forty frames would hold the rest of the blend and a full stand-up after it, so ending crouched
  // shows that the second press was dropped and not kept for later.
  run.Frames(40);
  EXPECT_TRUE(run.BodyFlag("isCrouching")) << "the second press did not start a stand-up";
}

TEST(PlayerCrouch, StandingUpNeedsAMetreOfHeadRoomAboveTheCamera) {
  PlayerRun run = FreePlayer();
  run.Key("C", true);
  run.Frames(40);
  run.Key("C", false);
  ASSERT_TRUE(run.BodyFlag("isCrouching"));
  // Kept for the moves below: placed at this height, the crouched body starts on the floor. Placed
  // at 0 it would first have to fall about 0.8 m, and a press in the air is ignored.
  const float crouchedY = run.Object("Player").transform().position().y;
  EXPECT_LT(crouchedY, -0.7f) << "the crouched capsule's foot is 0.8 m up: the body sinks onto the floor";

  // Under the crawlspace's ceiling (1.3 m above the floor) the stand-up fails silently.
  run.Place({-2.5f, crouchedY, 5.5f});
  run.Frames(5);
  run.Mark();
  run.Key("C", true);
  run.Frames(30);
  run.Key("C", false);
  run.Frames(1);
  // The crouched capsule, 0.8 m tall, fits under the 1.3 m ceiling; the standing one of 1.8 m does
  // not. The missing footstep confirms that no blend ran to its end.
  EXPECT_TRUE(run.BodyFlag("isCrouching"));
  EXPECT_FALSE(run.BodyFlag("duringCrouchAnimation"));
  EXPECT_TRUE(run.Footsteps().empty());

  // Out from under it, the next press stands up.
  run.Place({-2.5f, crouchedY, 2.5f});
  run.Frames(5);
  run.Key("C", true);
  run.Frames(30);
  EXPECT_FALSE(run.BodyFlag("isCrouching"));
}

TEST(PlayerCrouch, ASprintStartedDuringTheBlendDownLastsIntoTheCrouch) {
  PlayerRun run = FreePlayer();
  run.Key("W", true);
  run.Frames(2);
  run.Key("C", true);
  run.Frames(2);
  run.Key("Left Shift", true);  // the crouched flag is still off
  run.Frames(40);
  ASSERT_TRUE(run.BodyFlag("isCrouching"));
  EXPECT_TRUE(run.BodyFlag("isSprinting"));
  // Reaching the crouch does not end a sprint begun during the blend, and the sprint's speed wins
  // over the crouched 0.75 m/s.
  EXPECT_NEAR(Speed(run, 30), 3.0f, 0.01f);

  // Once crouched, a new press does not sprint.
  run.Key("Left Shift", false);
  run.Frames(1);
  run.Key("Left Shift", true);
  run.Frames(1);
  EXPECT_FALSE(run.BodyFlag("isSprinting"));
}

TEST(PlayerCrouch, ForceCrouchActsAtOnceAndTheBlendsFlagFollowsItsOwnCapsule) {
  PlayerRun run = FreePlayer();
  auto& body = run.Get<PlayerMovement>("Player");
  auto& capsule = run.Get<sd::CharacterController>("Player");
  run.Mark();
  body.ForceCrouch(true);
  // No frame runs between the calls and these checks: flag and capsule change inside the call,
  // without a blend and without the footstep that ends one.
  EXPECT_TRUE(run.BodyFlag("isCrouching"));
  EXPECT_FLOAT_EQ(capsule.height, 0.8f);
  body.ForceCrouch(true);  // the same value: nothing
  body.ForceCrouch(false);
  EXPECT_FLOAT_EQ(capsule.height, 1.8f);
  EXPECT_TRUE(run.Footsteps().empty());

  // ForceCrouch(false) during a blend down: the blend still ends crouched, and says so.
  run.Key("C", true);
  run.Frames(3);
  // The flag is still off this early in the blend, so a lone ForceCrouch(false) would be the same
  // value and do nothing. The true call comes first so that the false one really changes
  // something, which the blend must then override.
  body.ForceCrouch(true);
  body.ForceCrouch(false);
  run.FramesUntil([&] { return !run.BodyFlag("duringCrouchAnimation"); }, 60);
  EXPECT_FLOAT_EQ(capsule.height, 0.8f);
  EXPECT_TRUE(run.BodyFlag("isCrouching"));
}

TEST(PlayerCrouch, ActionsActWhileFrozenAndTheBlendHoldsAtTimeScaleZero) {
  PlayerRun run = FreePlayer();
  auto& capsule = run.Get<sd::CharacterController>("Player");
  run.Get<PlayerMovement>("Player").SetPlayerBodyMovement(false);
  run.Key("C", true);
  run.Frames(5);
  EXPECT_TRUE(run.BodyFlag("duringCrouchAnimation")) << "the grounded result of the last free frame";
  run.engine().SetTimeScale(0);
  run.Frames(1);
  const float held = capsule.height;
  // Frames still run at time scale 0, but the blend does not advance with them: 60 frames, four
  // times its length, must leave the capsule unmoved.
  run.Frames(60);
  EXPECT_FLOAT_EQ(capsule.height, held);
  run.engine().SetTimeScale(1);
  run.Frames(30);
  EXPECT_TRUE(run.BodyFlag("isCrouching"));
}

TEST(PlayerStamina, TheLoopHoldsAtTimeScaleZeroAndGoesOnWhileFrozen) {
  PlayerRun run = FreePlayer();
  StartSprinting(run);
  run.Get<PlayerMovement>("Player").SetPlayerBodyMovement(false);
  run.Frames(60);
  const float frozen = run.Body("CurrentStamina");
  // 60 frames at 16 a second take 16, so even without the frames before the freeze the value falls
  // under 85.
  EXPECT_LT(frozen, 100 - 15) << "the sprint drains while frozen";
  run.engine().SetTimeScale(0);
  run.Frames(1);
  const float paused = run.Body("CurrentStamina");
  run.Frames(60);
  EXPECT_FLOAT_EQ(run.Body("CurrentStamina"), paused);
}

}  // namespace
}  // namespace playertest
