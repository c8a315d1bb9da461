// The body on the PlayerTest scene: walking speeds, gravity and the landing sound, the
// head bob, footstep periods and surfaces, the climbing mode.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "game/Scripts/Player/PlayerMovement.h"
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

using sd::Vec3;

float HorizontalDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(PlayerMovementSpeed, WalkSprintCrouchBackwardsAndDiagonal) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    bool sprint, crouch;
    float metresPerSecond;
  };
  const Case cases[] = {
      {"walk", {"W"}, false, false, 1.5f},
      {"strafe", {"D"}, false, false, 1.5f},
      {"diagonal is normalised", {"W", "D"}, false, false, 1.5f},
      {"backwards", {"S"}, false, false, 1.5f * 0.75f},
      {"backwards diagonal, strafe included", {"S", "A"}, false, false, 1.5f * 0.75f},
      {"sprint", {"W"}, true, false, 3.0f},
      {"crouched", {"W"}, false, true, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRun run = FreePlayer();
    // The crouch comes before the start position is taken because the crouched body sinks by about
    // 0.8 m; still sinking, it would fail the level check at the end of the case.
    if (c.crouch) {
      run.Key("C", true);
      run.Frames(40);  // the blend, then the body settles onto the floor
      ASSERT_TRUE(run.BodyFlag("isCrouching"));
    }
    for (auto& k : c.keys) run.Key(k, true);
    run.Frames(3);
    // The key goes down only after three frames of walking: a sprint is granted or refused at the
    // press and needs a moving body, so pressing it before the body moves would leave the case at
    // walking speed.
    if (c.sprint) {
      run.Key("Left Shift", true);
      run.Frames(1);
      ASSERT_TRUE(run.BodyFlag("isSprinting"));
    }
    const Vec3 from = run.Object("Player").transform().position();
    run.Frames(60);
    const Vec3 to = run.Object("Player").transform().position();
    EXPECT_NEAR(HorizontalDistance(from, to), c.metresPerSecond, 0.01f);
    EXPECT_NEAR(to.y, from.y, 1e-3f) << "walking on flat ground stays level";
  }
}

// Each true call halves the current walking speed, 1.5 to 0.75 to 0.375, whereas one false call
// undoes both halvings and goes straight back to 1.5. The sprint and crouch speeds stay out of it.
TEST(PlayerMovementSpeed, SlowHalvesAgainOnEveryCallAndFalseRestoresTheStart) {
  PlayerRun run = FreePlayer();
  auto& body = run.Get<PlayerMovement>("Player");
  body.SetMovementSpeedToSlow(true);
  body.SetMovementSpeedToSlow(true);
  EXPECT_FLOAT_EQ(body.WalkSpeed, 1.5f / 4);
  EXPECT_FLOAT_EQ(run.Body("SprintSpeed"), 3.0f);
  EXPECT_FLOAT_EQ(run.Body("CrouchSpeed"), 0.75f);
  body.SetMovementSpeedToSlow(false);
  EXPECT_FLOAT_EQ(body.WalkSpeed, 1.5f);
}

TEST(PlayerMovementGravity, FallsWithoutACapThenRestsOnTheFloor) {
  PlayerRun run = FreePlayer();
  run.Place({0, 5, 0});
  run.Frames(2);
  auto vy = [&] { return run.State("Player", "PlayerMovement", "velocity")[1].get<float>(); };
  for (int i = 0; i < 25; ++i) {
    const float v0 = vy();
    const float y0 = run.Object("Player").transform().position().y;
    run.Frames(1);
    // One frame adds 9.81 / 60 = 0.1635 m/s downwards, and the move then uses the new velocity.
    // With the old one the position would differ by 0.1635 / 60 = 0.0027 m, well beyond the 1e-4
    // tolerance, so these two checks also pin the order of the update.
    EXPECT_NEAR(vy() - v0, -9.81f / 60, 1e-4f);
    EXPECT_NEAR(run.Object("Player").transform().position().y - y0, vy() / 60, 1e-4f);
  }
  run.Frames(60);
  EXPECT_TRUE(run.BodyFlag("isGrounded"));
  EXPECT_NEAR(run.Object("Player").transform().position().y, 0.02f, 0.03f);
  // Gravity does not build up while standing: the value is 2 m/s down plus a single frame's
  // 0.1635, about -2.16, even after many frames on the floor.
  EXPECT_FLOAT_EQ(vy(), -2.0f - 9.81f / 60) << "a constant push onto the ground";
}

// Drops from `height` above the floor; the frames spent in the air.
int Drop(PlayerRun& run, float height) {
  run.Place({0, 0.02f + height, 0});
  // isGrounded still holds the result from before the move, so one frame has to refresh it;
  // waiting at once could end the drop before it began. The 1 added to the result counts this
  // frame.
  run.Frames(1);
  return 1 + run.FramesUntil([&] { return run.BodyFlag("isGrounded"); }, 300);
}

TEST(PlayerMovementLanding, ForbiddenUntilEnabledAndShortDropsAddUp) {
  PlayerRun run = FreePlayer();
  run.Frames(10);
  run.Mark();
  Drop(run, 1.0f);
  run.Frames(2);
  EXPECT_TRUE(run.Footsteps().empty()) << "landing sounds are forbidden until enabled";
  // The fall starts with the push of about 2.16 m/s kept from standing, not from rest, which is
  // why 1 m takes 0.28 s instead of 0.45 s.
  const float kept = run.Body("TimerBetweenLandingAudio_ForStairs");
  EXPECT_GT(kept, 0.25f) << "a silent landing keeps its air time (a fall of 1 m takes 0.28 s)";

  run.Get<PlayerMovement>("Player").EnableCanPlayLandingAudio();
  run.Mark();
  Drop(run, 0.02f);
  run.Frames(2);
  // With more than 0.25 s already kept, the total is over the 0.1 s limit before this drop begins.
  // The sound then sets the timer back to 0, so the next part counts from nothing.
  EXPECT_EQ(run.Footsteps().size(), 1u) << "the kept air time makes even a tiny drop heard";
  EXPECT_FLOAT_EQ(run.Body("TimerBetweenLandingAudio_ForStairs"), 0);

  // Alone, a drop of 0.1 s or less is silent; its air time counts towards the next one.
  run.Mark();
  const int first = Drop(run, 0.1f);
  run.Frames(2);
  ASSERT_LE(first * kStep, 0.1 + 1e-6);
  EXPECT_TRUE(run.Footsteps().empty());
  const float gathered = run.Body("TimerBetweenLandingAudio_ForStairs");
  EXPECT_GT(gathered, 0);
  int total = first;
  // The bound of 60 air frames ends the loop if no sound ever comes, and the count below then
  // fails instead of the test hanging.
  while (run.Footsteps().empty() && total < 60) {
    total += Drop(run, 0.1f);
    run.Frames(2);
  }
  EXPECT_EQ(run.Footsteps().size(), 1u);
  EXPECT_GT(total * kStep, 0.1);
}

TEST(PlayerMovementHeadBob, MovingStillAndAirborne) {
  PlayerRun run = FreePlayer();
  sd::Transform& pivot = run.Object("Player/HeadBob").transform();
  run.Frames(5);
  // Standing still: a tenth of the phase speed, the same height, no roll.
  float before = run.Body("timerHeadBob");
  run.Frames(1);
  float timer = run.Body("timerHeadBob");
  EXPECT_NEAR(timer - before, 10.0f / 60 * 0.1f, 1e-5f);
  EXPECT_NEAR(pivot.localPosition().y, 1.65f + std::sin(timer) * 0.012f, 1e-5f);
  EXPECT_NEAR(pivot.localEulerAngles().z, 0, 1e-3f);

  // Walking: full phase speed and a small roll.
  run.Key("W", true);
  run.Frames(20);
  before = run.Body("timerHeadBob");
  run.Frames(1);
  timer = run.Body("timerHeadBob");
  EXPECT_NEAR(timer - before, 10.0f / 60, 1e-5f);
  EXPECT_NEAR(pivot.localPosition().y, 1.65f + std::sin(timer) * 0.012f, 1e-5f);
  float roll = pivot.localEulerAngles().z;
  // Angles are read back from 0 to 360, so a roll of -0.1 arrives as 359.9; it is folded into the
  // signed range before the comparison.
  if (roll > 180) roll -= 360;
  EXPECT_NEAR(roll, std::sin(timer * 0.5f) * 0.2f, 1e-3f);

  // In the air the pivot stays where it was.
  run.Key("W", false);
  run.Place({0, 3, 0});
  run.Frames(1);
  const Vec3 held = pivot.localPosition();
  const float heldTimer = run.Body("timerHeadBob");
  run.Frames(5);
  EXPECT_EQ(pivot.localPosition(), held);
  EXPECT_FLOAT_EQ(run.Body("timerHeadBob"), heldTimer);
}

// Seconds between the walking steps heard while the keys are held.
std::vector<double> StepGaps(PlayerRun& run, double seconds) {
  run.Mark();
  // Rounded, not truncated: 4.0 divided by 1/60 may land just below 240 in floating point, and a
  // cast alone would drop a frame.
  run.Frames(static_cast<int>(std::lround(seconds / run.step())));
  std::vector<double> gaps;
  const auto steps = run.Footsteps();
  // Only gaps between heard steps count; the wait from Mark() to the first is left out because the
  // step timer may be partly run down by then. Starting at 1 also makes an empty list give no
  // gaps.
  for (size_t i = 1; i < steps.size(); ++i) gaps.push_back(steps[i]["t"].get<double>() - steps[i - 1]["t"].get<double>());
  return gaps;
}

TEST(PlayerMovementFootsteps, PeriodsOfWalkingCrouchedAndSprintingSteps) {
  struct Case {
    const char* name;
    bool crouch, sprint;
    double step;
    double period;
  };
  // While walking or crouched the step timer runs down at 0.85 of real time, so 0.6 lasts 0.706 s
  // and 0.9 lasts 1.059 s; sprinting steps come every 0.36 s. The 30 fps row expects the same
  // period as the one at 60.
  const Case cases[] = {
      {"walking, 60 fps", false, false, 1.0 / 60, 0.6 / 0.85},
      {"walking, 30 fps", false, false, 1.0 / 30, 0.6 / 0.85},
      {"crouched", true, false, 1.0 / 60, 0.9 / 0.85},
      {"sprinting", false, true, 1.0 / 60, 0.36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    options.step = c.step;
    PlayerRun run = FreePlayer(options);
    if (c.crouch) {
      run.Key("C", true);
      // Lets the blend end before StepGaps() marks its start, since a crouch ends with a footstep
      // of its own that would otherwise be counted as a walking step.
      run.Frames(static_cast<int>(0.7 / c.step));
    }
    run.Key("W", true);
    run.Frames(2);
    if (c.sprint) run.Key("Left Shift", true);
    run.Frames(1);
    const auto gaps = StepGaps(run, 4.0);
    ASSERT_GE(gaps.size(), 3u);
    for (double gap : gaps) EXPECT_NEAR(gap, c.period, c.step + 1e-6);
  }
}

TEST(PlayerMovementFootsteps, FeetAlternateTheStopStepAndTheResumedTimer) {
  PlayerRun run = FreePlayer();
  run.Mark();
  run.Key("W", true);
  const int toFirst = run.FramesUntil([&] { return run.Footsteps().size() == 1; }, 120);
  EXPECT_NEAR(toFirst * kStep, 0.6 / 0.85, kStep + 1e-6);
  EXPECT_EQ(run.Footsteps()[0]["clip"], "sounds/footstep_concrete_left.wav");

  // Stopping 0.3 s after a voiced step plays one stop step, on the next foot, without flipping it.
  run.Frames(18);
  run.Key("W", false);
  run.Frames(3);
  ASSERT_EQ(run.Footsteps().size(), 2u);
  EXPECT_EQ(run.Footsteps()[1]["clip"], "sounds/footstep_concrete_right.wav");

  // Walking on resumes the step timer where it stopped: 0.6 - 18 frames x 0.85 / 60 is left.
  run.Key("W", true);
  const int toThird = run.FramesUntil([&] { return run.Footsteps().size() == 3; }, 120);
  // 18 frames use up 0.255 of the 0.6, and the remaining 0.345 lasts 0.406 s, about 24 frames; a
  // timer restarted by the stop would take about 42.
  EXPECT_NEAR(toThird * kStep, (0.6 - 18 * 0.85 * kStep) / 0.85, 2 * kStep);
  EXPECT_EQ(run.Footsteps()[2]["clip"], "sounds/footstep_concrete_right.wav");

  // Stopping right after a voiced step plays none.
  run.Key("W", false);
  run.Frames(5);
  EXPECT_EQ(run.Footsteps().size(), 3u);
}

TEST(PlayerMovementFootsteps, TheStepTimerHoldsWhileStanding) {
  PlayerRun run = FreePlayer();
  run.Key("W", true);
  run.Frames(20);
  run.Key("W", false);
  run.Frames(2);
  const float held = run.Body("footstepTimer");
  run.Frames(60);
  EXPECT_FLOAT_EQ(run.Body("footstepTimer"), held);
}

TEST(PlayerMovementFootsteps, SurfaceFromTheTagUnderThePlayer) {
  struct Case {
    const char* name;
    Vec3 at;
    const char* clip;
    const char* surface;
    float volume;  // of the source, 0.8 at start
  };
  const Case cases[] = {
      {"floor", {0, 0.02f, 0}, "sounds/footstep_concrete_left.wav", "Concrete", 0.8f},
      {"shallow water", {0, 0.02f, -5}, "sounds/footstep_shallowwater_left.wav", "ShallowWater", 0.48f},
      {"deep water", {0, 0.02f, -8}, "sounds/footstep_deepwater_left.wav", "DeepWater", 0.48f},
      {"stair, untagged", {4, 0.8f, 7}, "sounds/footstep_concrete_left.wav", "Concrete", 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRun run = FreePlayer();
    run.Place(c.at);
    run.Frames(10);
    run.Mark();
    run.Get<PlayerMovement>("Player").PlayFootstep();
    const auto steps = run.Footsteps();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]["clip"], c.clip);
    EXPECT_EQ(run.State("Player", "PlayerMovement", "CurrentFootstepsType"), c.surface);
    const auto& source = run.Get<sd::AudioSource>("Player/Footsteps");
    EXPECT_NEAR(source.volume(), c.volume, 1e-5f);
    if (std::string(c.surface) == "Concrete") {
      EXPECT_GE(source.pitch(), 0.7f - 1e-5f);
      EXPECT_LE(source.pitch(), 0.9f + 1e-5f);
    } else {
      EXPECT_FLOAT_EQ(source.pitch(), 1.0f);
    }
    // Untagged ground still counts as ground: the stair falls back to concrete without the "No
    // Hit" line that a missing floor logs.
    EXPECT_TRUE(run.Events("log").empty());
  }
}

TEST(PlayerMovementFootsteps, NoGroundWithinReachCountsAsConcreteAndSaysNoHit) {
  PlayerRun run = FreePlayer();
  run.Place({0, 20, 0});
  run.Mark();
  // Set to another surface first, so that Concrete at the end can only come from the footstep call
  // and not from a starting value.
  run.Get<PlayerMovement>("Player").ChangeCurrenttFootStepsType(FootstepsType::DeepWater);
  run.Get<PlayerMovement>("Player").PlayFootstep();
  const auto logs = run.Events("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["text"], "No Hit");
  EXPECT_EQ(run.State("Player", "PlayerMovement", "CurrentFootstepsType"), "Concrete");
  EXPECT_EQ(run.Footsteps().at(0)["clip"], "sounds/footstep_concrete_left.wav");
}

TEST(PlayerMovementFootsteps, WithFootstepsOffAtStartTheDirectStepsPlayAtVolumeZero) {
  RunOptions options;
  options.beforeStart = [](sd::Engine& e) { e.Find("Player")->GetComponent<PlayerMovement>()->useFootsteps = false; };
  PlayerRun run = FreePlayer(options);
  run.Mark();
  run.Key("W", true);
  run.Frames(120);
  EXPECT_TRUE(run.Footsteps().empty()) << "no walking steps";
  run.Get<PlayerMovement>("Player").PlayFootstep();
  ASSERT_EQ(run.Footsteps().size(), 1u);
  // The play call is still recorded as a footstep, so the silence shows only in the source's
  // volume.
  EXPECT_FLOAT_EQ(run.Get<sd::AudioSource>("Player/Footsteps").volume(), 0);
}

TEST(PlayerMovementClimbing, ForwardInputMovesStraightUpWithoutGravity) {
  PlayerRun run = FreePlayer();
  run.Place({0, 0.5f, 0});
  run.Get<PlayerMovement>("Player").SetIsClimbing(true);
  run.Frames(1);
  const Vec3 from = run.Object("Player").transform().position();
  run.Frames(30);
  EXPECT_NEAR(run.Object("Player").transform().position().y, from.y, 1e-5f) << "no gravity while climbing";
  run.Key("W", true);
  run.Key("D", true);
  run.Frames(60);
  const Vec3 up = run.Object("Player").transform().position();
  // Climbing goes at 1 m/s both ways: from 0.5 up to 1.5 m, then half a second down to 1.0 m. The
  // descent ends above the floor, which would otherwise cut it short.
  EXPECT_NEAR(up.y - from.y, 1.0f, 0.02f);
  EXPECT_NEAR(HorizontalDistance(up, from), 0, 1e-5f) << "no horizontal move";
  run.Key("W", false);
  run.Key("D", false);
  run.Key("S", true);
  run.Frames(30);
  EXPECT_NEAR(run.Object("Player").transform().position().y - up.y, -0.5f, 0.02f);
}

TEST(PlayerMovementFrozen, NoMoveGravityBobOrStepsAndTimersKeepTheirValues) {
  PlayerRun run = FreePlayer();
  run.Key("W", true);
  // Twenty walking frames bring both timers to values partway through their run, so a reset during
  // the freeze would show just as well as a count.
  run.Frames(20);
  run.Get<PlayerMovement>("Player").SetPlayerBodyMovement(false);
  run.Place({0, 3, 0});
  const float bob = run.Body("timerHeadBob");
  const float steps = run.Body("footstepTimer");
  run.Mark();
  run.Frames(60);
  EXPECT_EQ(run.Object("Player").transform().position(), Vec3(0, 3, 0));
  EXPECT_FLOAT_EQ(run.Body("timerHeadBob"), bob);
  EXPECT_FLOAT_EQ(run.Body("footstepTimer"), steps);
  EXPECT_TRUE(run.Footsteps().empty());
}

TEST(PlayerMovementPause, TimeScaleZeroStopsEverythingAndCountsAsAStop) {
  PlayerRun run = FreePlayer();
  run.Key("W", true);
  run.Frames(60);
  run.engine().SetTimeScale(0);
  run.Frames(1);
  const Vec3 at = run.Object("Player").transform().position();
  run.Mark();
  run.Frames(60);
  EXPECT_EQ(run.Object("Player").transform().position(), at);
  EXPECT_FALSE(run.BodyFlag("isMoving"));
  // Mark() follows the first paused frame, so a stop step sounding in that frame is not counted;
  // the bound therefore allows none or one.
  EXPECT_LE(run.Footsteps().size(), 1u) << "at most the stop step";
}

}  // namespace
}  // namespace playertest
