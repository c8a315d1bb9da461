// The controls side by side: one finger each at once, a button sitting on the touchpad,
// and the fade overlay above them all.
#include <gtest/gtest.h>

#include "tests/touch/TouchScene.h"

namespace sd::test {
namespace {

TEST(TouchControls, TwoFingersWorkTwoControlsAtOnce) {
  TouchScene s;
  s.Down(4, kJoystickCentre);
  s.Down(7, kTouchpadPoint);
  s.Frame();
  s.Move(4, kJoystickCentre + Vec2(0, -50));
  s.Move(7, kTouchpadPoint + Vec2(-20, 0));
  s.Frame();
  ExpectNear(s.stick(), {0, 1});
  ExpectNear(s.pad(), {-120, 0});
  // Lifting the stick's finger leaves the pad's drag going.
  s.Up(4, kJoystickCentre + Vec2(0, -50));
  s.Move(7, kTouchpadPoint + Vec2(-10, 0));
  s.Frame();
  ExpectNear(s.stick(), {0, 0});
  ExpectNear(s.pad(), {60, 0});
  // A third finger on the button while the pad is dragged.
  s.Down(9, kButtonCentre);
  s.Move(7, kTouchpadPoint);
  s.Frame();
  s.Frame();
  EXPECT_TRUE(s.button().GetButtonDown());
  EXPECT_EQ(s.engine.errorCount(), 0);
}

TEST(TouchControls, ButtonOnThePadKeepsAWobblingFinger) {
  // The pad follows a drag from the first move only when the press is its own; on the
  // button, a finger that shifts a little is still a press and turns nothing.
  TouchScene s;
  s.Down(0, kButtonCentre);
  s.Frame();
  s.Move(0, kButtonCentre + Vec2(3, -2));
  s.Frame();
  EXPECT_TRUE(s.button().GetButtonDown());
  ExpectNear(s.pad(), {0, 0});
  s.Move(0, kButtonCentre + Vec2(5, 1));
  s.Frame();
  EXPECT_TRUE(s.button().GetButton());
  ExpectNear(s.pad(), {0, 0});
}

TEST(TouchControls, OverlayThatCatchesTouchesBlocksThemAll) {
  for (bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "mouse" : "touches");
    TouchScene s;
    s.Object("Fade/Overlay").SetActive(true);
    auto press = [&](int id, Vec2 at) {
      if (!mouse) return s.Down(id, at);
      s.MouseAt(at);
      s.MouseButton(true);
    };
    auto drag = [&](int id, Vec2 to) { mouse ? s.MouseAt(to) : s.Move(id, to); };
    auto release = [&](int id, Vec2 at) { mouse ? s.MouseButton(false) : s.Up(id, at); };
    for (Vec2 at : {kJoystickCentre, kTouchpadPoint, kButtonCentre}) {
      press(1, at);
      s.Frame();
      drag(1, at + Vec2(30, 30));
      s.Frame();
      ExpectNear(s.stick(), {0, 0});
      ExpectNear(s.pad(), {0, 0});
      EXPECT_EQ(s.button().GetButtonDown() || s.button().GetButton(), false);
      release(1, at + Vec2(30, 30));
      s.Frame();
      EXPECT_FALSE(s.button().GetButtonUp());
    }
    // Once the overlay is gone, the same touch reaches the stick.
    s.Object("Fade/Overlay").SetActive(false);
    press(1, kJoystickCentre);
    s.Frame();
    drag(1, kJoystickCentre + Vec2(25, 0));
    s.Frame();
    ExpectNear(s.stick(), {0.5f, 0});
  }
}

}  // namespace
}  // namespace sd::test
