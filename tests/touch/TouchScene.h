/*
 * Starts an engine on a touch scene and lets a test play fingers and the mouse on it. Down, Move,
 * Up, MouseAt and MouseButton only queue events; nothing reacts until Frame runs the engine over
 * them. Afterwards button(), stick() and pad() read what game code would see.
 */
#pragma once
#include <gtest/gtest.h>
// The input and UI modules, as every run adds them, over one scene of tests/fixtures/touch,
// driven by raw events queued before each frame.
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/input/touch/OnScreenButton.h"
#include "engine/input/touch/OnScreenJoystick.h"
#include "engine/input/touch/OnScreenTouchpad.h"
#include "engine/ui/UiModule.h"
#include "tests/support/SceneRun.h"

namespace sd::test {

inline std::string TouchFixtures() { return std::string(SIXDOORS_TEST_FIXTURES) + "/touch"; }

inline EngineConfig TouchConfig(bool phone) {
  EngineConfig config;
  config.contentDir = TouchFixtures();
  config.phone = phone;
  return config;
}

// Where the controls of controls.json sit on the screen.
inline constexpr Vec2 kJoystickCentre{140, 580};
inline constexpr Vec2 kTouchpadPoint{900, 360};
inline constexpr Vec2 kButtonCentre{1180, 620};
inline constexpr Vec2 kNothing{400, 300};

struct TouchScene {
  explicit TouchScene(bool phone = true, const std::string& scene = "controls") : engine(run.StartEngine(TouchConfig(phone))) {
    engine.LoadSceneNow(TouchFixtures() + "/scenes/" + scene + ".json");
  }

  GameObject& Object(const std::string& path) { return run.Object(path); }
  // This path and the two below are fixed, so a scene loaded under another name must hold the same
  // objects and components before they are used.
  OnScreenButton& button() { return *Object("Controls/Touchpad/Interact").GetComponent<OnScreenButton>(); }
  OnScreenJoystick& joystick() { return *Object("Controls/Joystick").GetComponent<OnScreenJoystick>(); }
  OnScreenTouchpad& touchpad() { return *Object("Controls/Touchpad").GetComponent<OnScreenTouchpad>(); }
  Vec2 stick() { return {joystick().Horizontal(), joystick().Vertical()}; }
  Vec2 pad() { return {touchpad().Horizontal(), touchpad().Vertical()}; }

  // The id tells fingers apart: the Down, Move and Up of one finger must share it.
  void Queue(InputEvent::Kind kind, int id, Vec2 position) { engine.pendingInput().push_back({kind, "", position, id}); }
  void Down(int id, Vec2 at) { Queue(InputEvent::Kind::TouchDown, id, at); }
  void Move(int id, Vec2 to) { Queue(InputEvent::Kind::TouchMove, id, to); }
  void Up(int id, Vec2 at) { Queue(InputEvent::Kind::TouchUp, id, at); }
  void MouseAt(Vec2 at) { engine.pendingInput().push_back({InputEvent::Kind::Pointer, "", at, 0}); }
  // Carries no position of its own, just {0, 0}, so call MouseAt first to put the pointer where
  // the press should land.
  void MouseButton(bool down) {
    engine.pendingInput().push_back({down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, "left", {0, 0}, 0});
  }
  void Frame(double step = 1.0 / 60) { engine.Frame(step); }

  // Must stay declared before engine: members are initialised in this order, and the reference is
  // bound to what run.StartEngine returns.
  testsupport::SceneRun run;
  Engine& engine;
};

// Touchpad and joystick values agree to a thousandth.
inline void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace sd::test
