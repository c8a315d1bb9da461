// Look (direct and smoothed), the snap, the zoom and the player switch on the PlayerTest scene.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Player/MouseLook.h"
#include "game/Scripts/Player/PlayerManager.h"
#include "game/Scripts/Player/PlayerMovement.h"
#include "game/Scripts/Player/ZoomManager.h"
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

using sd::Vec3;

// Switches smoothing on before anything starts, so the look component begins in that mode instead
// of changing over halfway.
RunOptions Smoothed() {
  RunOptions options;
  options.beforeStart = [](sd::Engine& e) { e.Find("Player")->GetComponent<MouseLook>()->UseCameraLagSmooth = true; };
  return options;
}

// Angles as the look counts them: read back in [0, 360), shown here in (-180, 180].
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
// Yaw turns the whole body and pitch tilts only the camera beneath it, so the two are read from
// different objects.
float BodyYaw(PlayerRun& run) { return Signed(run.Object("Player").transform().localEulerAngles().y); }
float CameraPitch(PlayerRun& run) { return Signed(run.Object("Player/HeadBob/PlayerCamera").transform().localEulerAngles().x); }

// The mouse: 0.02 axis units a pixel (project.json), times the sensitivity of 5, so 10 pixels make a degree.
void Mouse(PlayerRun& run, float dxDegrees, float dyDegrees) {
  // Moving the mouse up is positive here but gives a negative pitch: 10 degrees of upward input
  // end at -10.
  run.MouseMove(dxDegrees * 10, dyDegrees * 10);
  run.Frames(1);
}

TEST(PlayerLook, DirectMouseLookTurnsAndTiltsWithinTheClamps) {
  struct Case {
    const char* name;
    float dx, dy;  // degrees of input in one frame
    float yaw, pitch;
  };
  const Case cases[] = {
      {"right and up", 30, 10, 30, -10},
      {"left and down", -45, -20, -45, 20},
      {"far up stops at 85", 0, 400, 0, -85},
      {"far down stops at 80", 0, -400, 0, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRun run = FreePlayer();
    Mouse(run, c.dx, c.dy);
    EXPECT_NEAR(BodyYaw(run), c.yaw, 1e-3f);
    EXPECT_NEAR(CameraPitch(run), c.pitch, 1e-3f);
    // The stored pitch has to be clamped as well as the camera. If it ran on to -400, the player
    // would have to move the mouse back a long way before the view came down again.
    EXPECT_NEAR(run.Float("Player", "MouseLook", "pitch"), c.pitch, 1e-3f);
  }
}

TEST(PlayerLook, MouseLookIgnoresBothMultipliersAndTheTimeScale) {
  PlayerRun run = FreePlayer();
  auto& look = run.Get<MouseLook>("Player");
  look.SetZoomSensitivityMultiplier(0.5f);
  look.SetOptionsSensitivity_Multiplier(0.25f);
  run.engine().SetTimeScale(0);
  Mouse(run, 20, 0);
  // The full 20 degrees arrive. One multiplier applied would leave 10 or 5, both together 2.5, and
  // a turn scaled by game time would be 0.
  EXPECT_NEAR(BodyYaw(run), 20, 1e-3f);
}

TEST(PlayerLook, SmoothedLookClosesHalfTheGapPerFrameAt60AndAllOfItAt30) {
  for (double step : {1.0 / 60, 1.0 / 30}) {
    SCOPED_TRACE(step);
    RunOptions options = Smoothed();
    options.step = step;
    PlayerRun run = FreePlayer(options);
    Mouse(run, 40, 0);
    // The share of the gap closed in a frame: 0.5 at 60 frames a second and 1 at 30. The cap at 1
    // keeps longer frames from shooting past the target.
    const float t = std::min(1.0f, static_cast<float>(30 * step));
    EXPECT_NEAR(BodyYaw(run), 40 * t, 1e-3f);
    run.Frames(1);
    // After two frames (1 - t) squared of the gap is left. At 60 frames a second the yaw goes from
    // 20 to 30 of the 40 degrees; at 30 it is at 40 from the first frame.
    EXPECT_NEAR(BodyYaw(run), 40 * (1 - (1 - t) * (1 - t)), 1e-3f);
  }
}

TEST(PlayerLook, PausedSmoothedLookMovesItsTargetAndCatchesUpWhenTimeResumes) {
  PlayerRun run = FreePlayer(Smoothed());
  run.engine().SetTimeScale(0);
  Mouse(run, 500, 400);
  EXPECT_NEAR(BodyYaw(run), 0, 1e-4f) << "the view stands still";
  EXPECT_NEAR(run.Float("Player", "MouseLook", "yaw"), 500, 1e-3f) << "yaw unbounded";
  EXPECT_NEAR(run.Float("Player", "MouseLook", "pitch"), -85, 1e-3f) << "pitch clamped";
  run.engine().SetTimeScale(1);
  run.Frames(40);
  // 500 degrees is one full turn plus 140, and the body's angle shows only the 140. The wider
  // tolerance allows for an approach that closes a share of the gap each frame.
  EXPECT_NEAR(BodyYaw(run), Signed(std::fmod(500.0f, 360.0f)), 0.01f);
  EXPECT_NEAR(CameraPitch(run), -85, 0.01f);
}

TEST(PlayerLook, TheSnapReadsBackAnglesAbove270AsNegative) {
  for (bool smoothed : {false, true}) {
    SCOPED_TRACE(smoothed ? "smoothed" : "direct");
    PlayerRun run = FreePlayer(smoothed ? Smoothed() : RunOptions{});
    auto& manager = run.Get<PlayerManager>("Player");
    // Look has to be off while the angles are set from outside; switching it on again makes it
    // take them over.
    manager.SetPlayerMovement(false);
    // A spawn sets the body and camera while look is off.
    run.Object("Player").transform().setLocalEulerAngles({0, 300, 0});
    run.Object("Player/HeadBob/PlayerCamera").transform().setLocalEulerAngles({300, 0, 0});
    manager.SetPlayerMovement(true);
    // 300 reads back as 300 - 360 = -60, and at once, with no frame in between. Left at 300, the
    // pitch would be clamped to 80 and the view would look down instead of up.
    EXPECT_NEAR(run.Float("Player", "MouseLook", "pitch"), -60, 1e-3f);
    EXPECT_NEAR(run.Float("Player", "MouseLook", "yaw"), -60, 1e-3f);
    run.Frames(10);
    EXPECT_NEAR(BodyYaw(run), -60, 1e-3f) << "look continues from the spawn's direction, without a spin";
    EXPECT_NEAR(CameraPitch(run), -60, 1e-3f);
    // -60 less another 40 would be -100, so the clamp at -85 has to work on the signed value.
    Mouse(run, 0, 40);
    // Extra frames for the smoothed case; direct look is there after the first.
    run.Frames(20);
    EXPECT_NEAR(CameraPitch(run), -85, 0.01f);
  }
}

TEST(PlayerLook, ARotationSetWhileLookIsOnIsOverwrittenInTheNextFrame) {
  // Direct look keeps the new yaw and clears pitch and roll of the body; smoothed look restores its own.
  for (bool smoothed : {false, true}) {
    SCOPED_TRACE(smoothed ? "smoothed" : "direct");
    PlayerRun run = FreePlayer(smoothed ? Smoothed() : RunOptions{});
    run.Object("Player").transform().setLocalEulerAngles({10, 50, 5});
    run.Frames(1);
    const Vec3 e = run.Object("Player").transform().localEulerAngles();
    // Signed first, because a tiny negative angle reads back as almost 360 and would fail the
    // comparison with 0.
    EXPECT_NEAR(Signed(e.x), 0, 1e-3f);
    EXPECT_NEAR(Signed(e.z), 0, 1e-3f);
    EXPECT_NEAR(Signed(e.y), smoothed ? 0 : 50, 1e-3f);
  }
}

TEST(PlayerLook, SwitchingLookOnAgainInSmoothedLookDropsThePendingCatchUp) {
  PlayerRun run = FreePlayer(Smoothed());
  Mouse(run, 80, 0);
  const float shown = BodyYaw(run);
  // Makes sure that part of the 80 degrees is still to come; with nothing pending the test would
  // prove nothing.
  ASSERT_LT(shown, 79);
  // Called while look is already on. It takes the angle now shown as the new target, so the rest
  // of the turn is dropped instead of being made up in the next frames.
  run.Get<MouseLook>("Player").SetPlayerHeadMovement(true);
  run.Frames(10);
  EXPECT_NEAR(BodyYaw(run), shown, 1e-3f);
}

TEST(PlayerLook, ResetCameraPitchLastsOneFrameWhileLookIsOn) {
  PlayerRun run = FreePlayer();
  Mouse(run, 0, -30);
  run.Get<MouseLook>("Player").ResetCameraPitch();
  // The reset moves the camera in the call itself but leaves the stored pitch at 30, which the
  // next frame writes back.
  EXPECT_NEAR(CameraPitch(run), 0, 1e-4f);
  run.Frames(1);
  EXPECT_NEAR(CameraPitch(run), 30, 1e-3f);

  // While look is off, the zero pitch is adopted when look comes back.
  run.Get<PlayerManager>("Player").SetPlayerMovement(false);
  run.Get<MouseLook>("Player").ResetCameraPitch();
  // Switching on reads the pitch back from the camera, so this time the zero becomes the stored
  // value and lasts.
  run.Get<PlayerManager>("Player").SetPlayerMovement(true);
  run.Frames(1);
  EXPECT_NEAR(CameraPitch(run), 0, 1e-4f);
}

TEST(PlayerLook, TheYawWindowHoldsSmoothedLookWithoutMovingTheView) {
  PlayerRun run = FreePlayer(Smoothed());
  auto& manager = run.Get<PlayerManager>("Player");
  manager.SetPlayerMovement(false);
  run.Object("Player").transform().setLocalEulerAngles({0, 300, 0});
  manager.SetPlayerMovement(true);
  // The window is centred on the yaw at the time of this call, so it comes after look has taken
  // over the -60. It then spans -150 to 30: 200 degrees to the right would reach 140 and stop at
  // 30, and 400 to the left stop at -150.
  run.Get<MouseLook>("Player").SetLookIsLimited(true);
  run.Frames(10);
  EXPECT_NEAR(BodyYaw(run), -60, 1e-3f) << "limiting the look does not turn the view";
  Mouse(run, 200, 0);
  run.Frames(40);
  EXPECT_NEAR(BodyYaw(run), 30, 0.01f) << "90 degrees right of where the window was set";
  Mouse(run, -400, 0);
  run.Frames(40);
  EXPECT_NEAR(BodyYaw(run), -150, 0.01f);
}

TEST(PlayerLook, NothingIsAppliedWhileDebugForceStopIsSet) {
  PlayerRun run = FreePlayer();
  run.Get<MouseLook>("Player").DebugForceStopMouseLook = true;
  Mouse(run, 30, 30);
  // Without the stop, direct look would have turned to yaw 30 and pitch -30 within this frame.
  EXPECT_NEAR(BodyYaw(run), 0, 1e-4f);
  EXPECT_NEAR(CameraPitch(run), 0, 1e-4f);
}

TEST(PlayerZoom, ZoomsInToTwoFifthsOfTheLensWithItsSoundIconAndMultiplier) {
  PlayerRun run = FreePlayer();
  auto& zoom = run.Get<ZoomManager>("Player/ZoomManager");
  auto& lens = run.Get<sd::VirtualCamera>("Player/HeadBob/PlayerCamera");
  auto& icon = run.Get<sd::Image>("Player/HUD/ZoomButton/EyeIcon");
  EXPECT_FLOAT_EQ(run.Float("Player/ZoomManager", "ZoomManager", "NormalFOV"), 65);
  // Only sounds after this point are counted, so the list starts with the click's own.
  run.Mark();
  zoom.OnClick_Zoom();
  // No frame has run since the click: the flag, icon, multiplier and sound change within the call,
  // and only the lens takes time.
  EXPECT_TRUE(zoom.GetIsZoomedIn());
  EXPECT_EQ(icon.color, (sd::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(run.Float("Player", "MouseLook", "SensitivityZoomMultiplier"), 0.5f);
  ASSERT_EQ(run.Sounds("Player/ZoomManager").size(), 1u);
  EXPECT_EQ(run.Sounds("Player/ZoomManager")[0]["clip"], "sounds/zoom_in.wav");
  run.Frames(15);
  EXPECT_GT(lens.fieldOfView, 26);
  EXPECT_LT(lens.fieldOfView, 65);
  run.Frames(20);
  // Two fifths of the normal 65 is 26. The animation has to end on the value itself and stay
  // there.
  EXPECT_FLOAT_EQ(lens.fieldOfView, 26);

  zoom.OnClick_Zoom();
  run.Frames(35);
  EXPECT_FLOAT_EQ(lens.fieldOfView, 65);
  EXPECT_EQ(icon.color, (sd::Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(run.Float("Player", "MouseLook", "SensitivityZoomMultiplier"), 1);
  // The list now holds both sounds since the mark, and the zoom out is the later one.
  EXPECT_EQ(run.Sounds("Player/ZoomManager").back()["clip"], "sounds/zoom_out.wav");
}

TEST(PlayerZoom, TheDrawnCameraHasTheZoomedLensInTheSameFrame) {
  PlayerRun run = FreePlayer();
  auto& lens = run.Get<sd::VirtualCamera>("Player/HeadBob/PlayerCamera");
  // Both cameras sit on the same object: the zoom animates the virtual one, and the drawn one has
  // to pick the value up afterwards within the same frame.
  auto& drawn = run.Get<sd::Camera>("Player/HeadBob/PlayerCamera");
  auto& zoom = run.Get<ZoomManager>("Player/ZoomManager");
  // The first click zooms in and the second out, so both directions are covered.
  for (int click = 0; click < 2; ++click) {
    zoom.OnClick_Zoom();
    for (int frame = 1; frame <= 35; ++frame) {
      run.Frames(1);
      // Compared on every frame, because a camera lagging one frame behind would differ only while
      // the lens is moving. The assert stops at the first difference instead of repeating it for
      // the remaining frames.
      ASSERT_FLOAT_EQ(drawn.fieldOfView, lens.fieldOfView) << "zoom " << click << ", frame " << frame;
    }
  }
  EXPECT_FLOAT_EQ(drawn.fieldOfView, 65);
}

TEST(PlayerZoom, WhilePausedEverythingButTheLensChangesAtOnce) {
  PlayerRun run = FreePlayer();
  auto& zoom = run.Get<ZoomManager>("Player/ZoomManager");
  auto& lens = run.Get<sd::VirtualCamera>("Player/HeadBob/PlayerCamera");
  run.engine().SetTimeScale(0);
  run.Mark();
  zoom.OnClick_Zoom();
  // More frames than the 35 that finish a zoom in running time, so an unchanged lens shows that it
  // waits for game time.
  run.Frames(60);
  EXPECT_TRUE(zoom.GetIsZoomedIn());
  EXPECT_EQ(run.Sounds("Player/ZoomManager").size(), 1u);
  EXPECT_FLOAT_EQ(lens.fieldOfView, 65);
  run.engine().SetTimeScale(1);
  run.Frames(35);
  EXPECT_FLOAT_EQ(lens.fieldOfView, 26);
}

TEST(PlayerZoom, ARequestDuringTheOppositeAnimationEndsAtItsOwnValue) {
  PlayerRun run = FreePlayer();
  auto& zoom = run.Get<ZoomManager>("Player/ZoomManager");
  auto& lens = run.Get<sd::VirtualCamera>("Player/HeadBob/PlayerCamera");
  zoom.OnClick_Zoom();
  run.Frames(35);
  zoom.OnClick_Zoom();
  run.Frames(10);
  zoom.OnClick_Zoom();  // back in, halfway out
  run.Frames(60);
  // By now the interrupted zoom out would have ended too. If it still wrote to the lens, the value
  // would be pulled back towards 65.
  EXPECT_FLOAT_EQ(lens.fieldOfView, 26);
}

TEST(PlayerZoom, UnavailableZoomDoesNothingAndDisablingWhileZoomedZoomsOutFirst) {
  {
    // Its own scope ends this run before the next one is built.
    RunOptions options;
    options.beforeStart = [](sd::Engine& e) { e.Find("Player/ZoomManager")->GetComponent<ZoomManager>()->UseZoom = false; };
    PlayerRun run = FreePlayer(options);
    run.Mark();
    run.Get<ZoomManager>("Player/ZoomManager").OnClick_Zoom();
    EXPECT_FALSE(run.Get<ZoomManager>("Player/ZoomManager").GetIsZoomedIn());
    EXPECT_TRUE(run.Sounds("Player/ZoomManager").empty());
    EXPECT_EQ(run.Get<sd::Image>("Player/HUD/ZoomButton/EyeIcon").color, (sd::Color{1, 1, 1, 1}));
  }
  PlayerRun run = FreePlayer();
  auto& zoom = run.Get<ZoomManager>("Player/ZoomManager");
  zoom.EnableDisableZoom(false);
  // Here the zoom is configured but blocked at run time, unlike the block above, where the
  // component's own setting rules it out from the start.
  zoom.OnClick_Zoom();
  EXPECT_FALSE(zoom.GetIsZoomedIn()) << "blocked";
  zoom.EnableDisableZoom(true);
  zoom.OnClick_Zoom();
  // Placed after the zoom in, so the single sound counted below belongs to the zoom out that
  // disabling sets off.
  run.Mark();
  zoom.EnableDisableZoom(false);
  EXPECT_FALSE(zoom.GetIsZoomedIn());
  EXPECT_EQ(run.Sounds("Player/ZoomManager").size(), 1u);
  EXPECT_EQ(run.Get<sd::Image>("Player/HUD/ZoomButton/EyeIcon").color, (sd::Color{1, 1, 1, 1}));
}

TEST(PlayerZoom, TheRightMouseButtonZoomsWhereverThereIsAMouseButNotOnAPhone) {
  struct Case {
    const char* name;
    bool editor, phone, zooms;
  } cases[] = {{"desktop", false, false, true}, {"editor", true, false, true}, {"phone", false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    options.editor = c.editor;
    options.phone = c.phone;
    PlayerRun run = FreePlayer(options);
    // Goes through the input queue rather than calling the component, so a frame has to run before
    // the flag can change.
    run.Click("right");
    run.Frames(1);
    EXPECT_EQ(run.Get<ZoomManager>("Player/ZoomManager").GetIsZoomedIn(), c.zooms);
  }
}

// A touch control: it takes taps only while touch input is on.
TEST(PlayerZoom, TheOnScreenButtonZoomsWithTouchInput) {
  RunOptions options;
  options.phone = true;
  PlayerRun run = FreePlayer(options);
  // The tap names the control by its path instead of a screen position, and is handled in the next
  // frame.
  run.engine().pendingInput().push_back({sd::InputEvent::Kind::Tap, "Player/HUD/ZoomButton"});
  run.Frames(1);
  EXPECT_TRUE(run.Get<ZoomManager>("Player/ZoomManager").GetIsZoomedIn());
}

sd::CursorState Cursor(PlayerRun& run) { return run.engine().module<sd::InputModule>().cursor(); }

TEST(PlayerSwitch, FreezesAndFreesMovementLookAndCursorTogether) {
  // Built directly, because FreePlayer would run past the frozen first frame that is checked here.
  PlayerRun run(RunOptions{});
  run.Frames(1);
  EXPECT_FALSE(run.BodyFlag("canMove"));
  EXPECT_FALSE(run.Flag("Player", "MouseLook", "canLook"));
  EXPECT_EQ(Cursor(run), (sd::CursorState{sd::CursorLockMode::None, true})) << "the start's freeze leaves the cursor";
  run.Frames(1);  // the test scene frees the player
  EXPECT_TRUE(run.BodyFlag("canMove"));
  EXPECT_TRUE(run.Flag("Player", "MouseLook", "canLook"));
  EXPECT_EQ(Cursor(run), (sd::CursorState{sd::CursorLockMode::Locked, false}));

  auto& manager = run.Get<PlayerManager>("Player");
  manager.SetPlayerMovement(false);
  // Frozen twice on purpose: freezes are not counted, so the single call with true further down
  // has to undo both.
  manager.SetPlayerMovement(false);
  EXPECT_EQ(Cursor(run), (sd::CursorState{sd::CursorLockMode::Confined, true}));
  const Vec3 at = run.Object("Player").transform().position();
  // The key stays held to the end of the test, so the player sets off once freed without a new
  // press.
  run.Key("W", true);
  run.Frames(1);
  Mouse(run, 30, 30);
  run.Frames(30);
  EXPECT_EQ(run.Object("Player").transform().position(), at);
  EXPECT_NEAR(BodyYaw(run), 0, 1e-4f);

  manager.SetPlayerMovement(true);
  EXPECT_EQ(Cursor(run), (sd::CursorState{sd::CursorLockMode::Locked, false}));
  run.Frames(30);
  // The yaw is still 0, so walking forward means moving along +z.
  EXPECT_GT(run.Object("Player").transform().position().z, at.z + 0.5f);
}

TEST(PlayerSwitch, AFreedCursorStaysFreeInTheEditorAndWithTouchInput) {
  struct Case {
    const char* name;
    bool editor, phone;
    sd::CursorState frozen, freed;
  };
  // In the editor a freeze lets go of the cursor entirely, where the desktop run above confines
  // it. With touch input it is confined in both states, so freeing the player does not lock it.
  const Case cases[] = {
      {"editor", true, false, {sd::CursorLockMode::None, true}, {sd::CursorLockMode::Locked, false}},
      {"phone", false, true, {sd::CursorLockMode::Confined, true}, {sd::CursorLockMode::Confined, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    options.editor = c.editor;
    options.phone = c.phone;
    PlayerRun run = FreePlayer(options);
    EXPECT_EQ(Cursor(run), c.freed);
    run.Get<PlayerManager>("Player").SetPlayerMovement(false);
    EXPECT_EQ(Cursor(run), c.frozen);
  }
}

TEST(PlayerSwitch, APhoneForcesTouchInputOnBodyLookAndRay) {
  RunOptions options;
  options.phone = true;
  PlayerRun run = FreePlayer(options);
  // The test sets only the engine's phone option; the three components have to switch over by
  // themselves during the start.
  EXPECT_TRUE(run.BodyFlag("UseMobileInput"));
  EXPECT_TRUE(run.Flag("Player", "MouseLook", "UseMobileInput"));
  EXPECT_TRUE(run.Flag("Player", "SimpleInteractManager", "UseMobileInput"));
  const Vec3 at = run.Object("Player").transform().position();
  run.Key("W", true);
  Mouse(run, 30, 0);
  run.Frames(20);
  // Compared exactly: with W held for 21 frames, even a small step would show.
  EXPECT_EQ(run.Object("Player").transform().position(), at) << "the keyboard does not move a phone's player";
  EXPECT_NEAR(BodyYaw(run), 0, 1e-4f) << "nor does the mouse turn it";
}

}  // namespace
}  // namespace playertest
