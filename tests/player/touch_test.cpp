// The phone's paths (--phone): the joystick moves the body, the touchpad turns the look
// with both multipliers, the sprint control forces a run, the interact button uses the target.
#include <algorithm>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiModule.h"
#include "game/Scripts/Player/MouseLook.h"
#include "game/Scripts/Player/PlayerMovement.h"
#include "game/Scripts/Player/ZoomManager.h"
#include "tests/player/PlayerFixture.h"
#include "tests/player/TestInteractable.h"

namespace playertest {
namespace {

using sd::Vec2;
using sd::Vec3;

// Screen pixels from the top left of the 1280 x 720 headless screen.
constexpr Vec2 kJoystickCentre{170, 550};
// TouchTurn presses here and drags 30 pixels to the right, ending at x 930.
constexpr Vec2 kTouchpadPoint{900, 360};
constexpr Vec2 kSprintButtonCentre{990, 600};
constexpr Vec2 kZoomButtonCentre{1195, 85};

// The options come in by value, so setting the phone flag leaves the caller's copy alone. Five
// frames let the scene get through its start before a test sends the first touch.
PlayerRun Phone(RunOptions options = {}) {
  options.phone = true;
  PlayerRun run(std::move(options));
  run.Frames(5);
  return run;
}

// This only queues the event; the engine takes it up when frames are next run, which is why the
// tests run a frame between a press and a drag. The id tells fingers apart: the sprint test holds
// finger 1 down while finger 2 drags the joystick.
void Touch(PlayerRun& run, sd::InputEvent::Kind kind, Vec2 at, int id = 0) {
  sd::InputEvent e;
  e.kind = kind;
  e.value = at;
  e.id = id;
  run.engine().pendingInput().push_back(e);
}

// Angles above 180 are read as negative, so a small turn across zero gives a small difference:
// from 355 to 10 degrees becomes -5 to 10, a turn of 15.
float BodyYaw(PlayerRun& run) {
  const float y = run.Object("Player").transform().localEulerAngles().y;
  return y > 180 ? y - 360 : y;
}

TEST(PhoneInput, TheJoystickMovesTheBody) {
  struct Case {
    const char* name;
    Vec2 drag;  // from the joystick's centre, pixels (y down)
    Vec3 direction;
    float speed;
  };
  // Drags point down the screen for positive y, so forward is -70. Half the drag gives half the
  // speed, 0.75, and a full drag backwards gives 1.5 x 0.75 = 1.125.
  const Case cases[] = {
      {"full forward", {0, -70}, {0, 0, 1}, 1.5f},
      {"half forward", {0, -35}, {0, 0, 1}, 0.75f},
      {"full right", {70, 0}, {1, 0, 0}, 1.5f},
      {"full back, slowed", {0, 70}, {0, 0, -1}, 1.5f * 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new run, so no finger still held and no position carries over from the case
    // before.
    PlayerRun run = Phone();
    Touch(run, sd::InputEvent::Kind::TouchDown, kJoystickCentre);
    run.Frames(1);
    Touch(run, sd::InputEvent::Kind::TouchMove, kJoystickCentre + c.drag);
    // The drag takes effect in these frames, before the starting position is read, so the measured
    // distance holds steady movement only.
    run.Frames(3);
    const Vec3 from = run.Object("Player").transform().position();
    // The distance covered in 60 frames is compared directly with a speed per second, which relies
    // on a frame lasting 1/60 of a second.
    run.Frames(60);
    const Vec3 moved = run.Object("Player").transform().position() - from;
    EXPECT_NEAR(glm::length(Vec3(moved.x, 0, moved.z)), c.speed, 0.02f);
    // Height is left out, so settling on the floor does not count. Two unit vectors have a dot
    // product of 1 only when they point the same way; a body that stood still would give NaN and
    // fail.
    EXPECT_NEAR(glm::dot(glm::normalize(Vec3(moved.x, 0, moved.z)), c.direction), 1, 1e-3f);
  }
}

TEST(PhoneInput, TheSprintControlForcesAForwardSprintWhileHeld) {
  PlayerRun run = Phone();
  // No TouchUp follows until the end of the test, so finger 1 holds the control down through all
  // the frames between.
  Touch(run, sd::InputEvent::Kind::TouchDown, kSprintButtonCentre, 1);
  run.Frames(3);
  EXPECT_TRUE(run.BodyFlag("isForcingSprint"));
  const Vec3 from = run.Object("Player").transform().position();
  run.Frames(60);
  // The joystick is untouched here, so the 3 units forward, twice the walking distance, come from
  // the sprint control alone.
  EXPECT_NEAR(run.Object("Player").transform().position().z - from.z, 3.0f, 0.02f);

  // The joystick's horizontal axis still strafes; its vertical one is ignored.
  Touch(run, sd::InputEvent::Kind::TouchDown, kJoystickCentre, 2);
  run.Frames(1);
  // The drag goes right and backwards at once. MoveZ must stay at 1 in spite of the backward half,
  // while MoveX follows the sideways half.
  Touch(run, sd::InputEvent::Kind::TouchMove, kJoystickCentre + Vec2(70, 70), 2);
  run.Frames(2);
  EXPECT_NEAR(run.Body("MoveZ"), 1, 1e-6f);
  EXPECT_GT(run.Body("MoveX"), 0.5f);

  // Finger 2 is still on the joystick, so the sprint has to end because its own finger lifted, not
  // because all touches are gone.
  Touch(run, sd::InputEvent::Kind::TouchUp, kSprintButtonCentre, 1);
  run.Frames(2);
  EXPECT_FALSE(run.BodyFlag("isForcingSprint"));
  EXPECT_FALSE(run.BodyFlag("isSprinting"));
}

// Degrees the body turns for a 30-pixel drag across the touchpad in one frame.
float TouchTurn(PlayerRun& run) {
  const float before = BodyYaw(run);
  // The press gets a frame of its own, so the next frame sees a drag of exactly 30 pixels from a
  // known point.
  Touch(run, sd::InputEvent::Kind::TouchDown, kTouchpadPoint, 3);
  run.Frames(1);
  Touch(run, sd::InputEvent::Kind::TouchMove, kTouchpadPoint + Vec2(30, 0), 3);
  run.Frames(1);
  // The finger lifts where the drag ended, so the lift adds no movement. Its frame still falls
  // inside the measured turn.
  Touch(run, sd::InputEvent::Kind::TouchUp, kTouchpadPoint + Vec2(30, 0), 3);
  run.Frames(1);
  return BodyYaw(run) - before;
}

TEST(PhoneInput, TouchLookUsesBothMultipliersAndStopsWhilePaused) {
  struct Case {
    const char* name;
    bool zoomed;
    float options;
    float timeScale;
    float degrees;  // 30 px x 0.1 x sensitivity 5, times the factors
  };
  // The plain turn is 30 x 0.1 x 5 = 15 degrees. Zoom halves it to 7.5, and with an options factor
  // of 2 on top it is 15 x 0.5 x 2 = 15 again.
  const Case cases[] = {
      {"plain", false, 1, 1, 15},
      {"zoomed", true, 1, 1, 7.5f},
      {"options sensitivity", false, 0.5f, 1, 7.5f},
      {"both", true, 2, 1, 15},
      {"paused", false, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRun run = Phone();
    if (c.zoomed) run.Get<ZoomManager>("Player/ZoomManager").OnClick_Zoom();
    run.Get<MouseLook>("Player").SetOptionsSensitivity_Multiplier(c.options);
    // Time is stopped only after Phone has run its frames, so the paused case also starts up at
    // normal speed.
    run.engine().SetTimeScale(c.timeScale);
    EXPECT_NEAR(TouchTurn(run), c.degrees, 1e-3f);
  }
}

TEST(PhoneInput, TheInteractButtonShowsInReachAndUsesTheTarget) {
  RunOptions options;
  options.scene = kFixtures + "/Interaction.json";
  PlayerRun run = Phone(options);
  sd::GameObject& button = run.Object("Player/HUD/InteractButton");
  EXPECT_FALSE(button.activeSelf()) << "hidden from the start";
  run.Place({0, 0.02f, 0});
  run.Frames(1);
  EXPECT_TRUE(button.activeSelf());
  run.Click();  // the mouse on a phone works the touch controls, not the desktop's left click
  run.Frames(2);
  EXPECT_EQ(run.Get<TestInteractable>("Lanes/Counter").presses, 0);
  // The tap names the button by its path instead of a screen point, so this checks what the button
  // does and not where it lies.
  run.engine().pendingInput().push_back({sd::InputEvent::Kind::Tap, "Player/HUD/InteractButton"});
  run.Frames(2);
  // The count must be exactly 1: a tap handled twice, or again in the second frame, would fail
  // here.
  EXPECT_EQ(run.Get<TestInteractable>("Lanes/Counter").presses, 1);
  run.Place({-3, 0.02f, 0});
  run.Frames(1);
  EXPECT_FALSE(button.activeSelf());
}

TEST(DesktopInput, TheInteractButtonIsShownAndHiddenThereToo) {
  RunOptions options;
  options.scene = kFixtures + "/Interaction.json";
  PlayerRun run(options);
  run.Frames(3);
  sd::GameObject& button = run.Object("Player/HUD/InteractButton");
  EXPECT_FALSE(button.activeSelf());
  run.Place({0, 0.02f, 0});
  run.Frames(1);
  EXPECT_TRUE(button.activeSelf());
  run.Place({18, 0.02f, 0});
  run.Frames(1);
  EXPECT_FALSE(button.activeSelf());
}

// On the desktop the on-screen controls would be dead pixels: they are neither drawn nor in
// the pointer's way until touch input is on, by the phone or by a player forced to it.
TEST(TouchControls, AreDrawnAndCatchPointersOnlyWithTouchInput) {
  struct Case {
    const char* name;
    bool phone, forced;
    bool shown;
  };
  const Case cases[] = {
      {"desktop", false, false, false},
      {"phone", true, false, true},
      {"forced by the player's UseMobileInput", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    options.phone = c.phone;
    if (c.forced)
      options.beforeStart = [](sd::Engine& e) { e.Find("Player")->GetComponent<PlayerMovement>()->UseMobileInput = true; };
    PlayerRun run(std::move(options));
    run.Frames(2);
    const sd::UiModule& ui = run.engine().module<sd::UiModule>();
    EXPECT_EQ(ui.touchInput(), c.shown);
    std::vector<sd::UiDrawItem> items;
    ui.CollectDrawList(items);
    std::vector<const sd::Image*> drawn;
    for (const sd::UiDrawItem& item : items)
      if (item.image) drawn.push_back(item.image);
    for (const char* path : {"Player/HUD/Joystick", "Player/HUD/Joystick/Handle", "Player/HUD/Touchpad",
                             "Player/HUD/SprintButton", "Player/HUD/ZoomButton"}) {
      // Images are matched by address, so a control counts as drawn only when its own Image
      // component is in the draw list.
      const bool isDrawn = std::find(drawn.begin(), drawn.end(), &run.Get<sd::Image>(path)) != drawn.end();
      EXPECT_EQ(isDrawn, c.shown) << path;
    }
    const bool eyeDrawn = std::find(drawn.begin(), drawn.end(), &run.Get<sd::Image>("Player/HUD/ZoomButton/EyeIcon")) != drawn.end();
    EXPECT_TRUE(eyeDrawn) << "the zoom's eye is no touch control";
    // On the desktop these points must hit nothing at all, so no other element may catch the
    // pointer there either.
    for (Vec2 at : {kJoystickCentre, kTouchpadPoint, kSprintButtonCentre, kZoomButtonCentre})
      EXPECT_EQ(ui.HitTest(at).target != nullptr, c.shown) << at.x << ", " << at.y;
  }
}

}  // namespace
}  // namespace playertest
