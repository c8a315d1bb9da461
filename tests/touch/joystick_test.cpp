// The joystick: two axes from a drag that started on its area, held within the circle of
// its range, back to 0 on release, with the handle following.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ui/RectTransform.h"
#include "tests/touch/TouchScene.h"

namespace sd::test {
namespace {

// Serves both the axes, which stay within 1, and handle positions around 50 pixels, where
// neighbouring floats are about 4e-6 apart, so it leaves room for little more than rounding.
constexpr float kTolerance = 1e-5f;

void ExpectTightlyNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

TEST(OnScreenJoystick, AxesFollowTheDragWithinTheRange) {
  struct Case {
    const char* name;
    Vec2 drag;  // screen pixels from the press, y down
    Vec2 expected;
  };
  // The range is 50 pixels.
  const std::vector<Case> cases = {
      {"right, half way", {25, 0}, {0.5f, 0}},
      {"up is positive", {0, -25}, {0, 0.5f}},
      {"down and left", {-30, 40}, {-0.6f, -0.8f}},
      {"a small move counts in full", {3, 0}, {0.06f, 0}},
      {"past the range along an axis", {200, 0}, {1, 0}},
      {"past the range on a diagonal, held to the circle", {300, -400}, {0.6f, 0.8f}},
      {"far outside the area, still following", {700, 0}, {1, 0}},
  };
  // Screen y points down and the axis up, so y changes sign. The drag {300, -400} is 500 pixels
  // long: divided by 50 it gives (6, 8), and pulling that back to length 1 gives (0.6, 0.8). The
  // drag {-30, 40} is exactly 50 long, so it sits on the circle and is not shortened.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TouchScene s;
    // Read before the first touch, because the handle's expected positions are offsets from
    // wherever the scene placed it.
    const Vec2 rest = s.Object("Controls/Joystick/Handle").GetComponent<RectTransform>()->anchoredPosition;
    s.Down(0, kJoystickCentre);
    s.Frame();
    ExpectTightlyNear(s.stick(), {0, 0});
    s.Move(0, kJoystickCentre + c.drag);
    s.Frame();
    ExpectTightlyNear(s.stick(), c.expected);
    // The handle shows the clamped offset, in the area's pixels, y up.
    ExpectTightlyNear(s.Object("Controls/Joystick/Handle").GetComponent<RectTransform>()->anchoredPosition, rest + c.expected * 50.0f);
    s.Up(0, kJoystickCentre + c.drag);
    s.Frame();
    ExpectTightlyNear(s.stick(), {0, 0});
    ExpectTightlyNear(s.Object("Controls/Joystick/Handle").GetComponent<RectTransform>()->anchoredPosition, rest);
  }
}

// Measured from the area's centre, this press would already push the stick down and left. Measured
// from the press it reads 0, and 10 pixels over the range of 50 gives 0.2.
TEST(OnScreenJoystick, OffsetIsFromWhereTheFingerPressed) {
  TouchScene s;
  const Vec2 press = kJoystickCentre + Vec2(-60, 60);  // near the area's bottom left corner
  s.Down(0, press);
  s.Frame();
  ExpectTightlyNear(s.stick(), {0, 0});
  s.Move(0, press + Vec2(10, 0));
  s.Frame();
  ExpectTightlyNear(s.stick(), {0.2f, 0});
}

TEST(OnScreenJoystick, DragStartedOutsideTheAreaIsIgnored) {
  for (Vec2 start : {kNothing, kTouchpadPoint}) {
    SCOPED_TRACE(start.x);
    TouchScene s;
    s.Down(0, start);
    s.Frame();
    // The finger first enters the area, then moves 40 pixels inside it. Taking the entry for a
    // press would make the second move read 0.8.
    s.Move(0, kJoystickCentre);
    s.Frame();
    s.Move(0, kJoystickCentre + Vec2(40, 0));
    s.Frame();
    ExpectTightlyNear(s.stick(), {0, 0});
  }
}

TEST(OnScreenJoystick, MouseDrivesItOnlyOnAPhone) {
  for (bool phone : {true, false}) {
    SCOPED_TRACE(phone ? "phone" : "desktop");
    TouchScene s(phone);
    s.MouseAt(kJoystickCentre);
    s.MouseButton(true);
    s.Frame();
    s.MouseAt(kJoystickCentre + Vec2(25, 0));
    s.Frame();
    ExpectTightlyNear(s.stick(), {phone ? 0.5f : 0.0f, 0});
    s.MouseButton(false);
    s.Frame();
    ExpectTightlyNear(s.stick(), {0, 0});
  }
}

TEST(OnScreenJoystick, HiddenWhileHeldLetsGo) {
  TouchScene s;
  s.Down(0, kJoystickCentre);
  s.Move(0, kJoystickCentre + Vec2(25, 0));
  s.Frame();
  s.Object("Controls/Joystick").SetActive(false);
  // No frame runs between hiding the joystick and this check, so the deactivation itself has to
  // clear the axes.
  ExpectTightlyNear(s.stick(), {0, 0});
  s.Object("Controls/Joystick").SetActive(true);
  // The finger was not lifted, yet its old press must not take hold again when the joystick
  // returns.
  s.Move(0, kJoystickCentre + Vec2(40, 0));
  s.Frame();
  ExpectTightlyNear(s.stick(), {0, 0});
}

TEST(OnScreenJoystick, RangeMustBePositive) {
  try {
    TouchScene s(true, "bad_joystick_range");
    // Construction has to throw. This records a failure without throwing, so it cannot be mistaken
    // for the expected error.
    ADD_FAILURE() << "the scene loaded";
  } catch (const LoadError& e) {
    const std::string what = e.what();
    for (const char* m : {"bad_joystick_range", "Controls/Joystick", "OnScreenJoystick", "range", "positive"})
      EXPECT_NE(what.find(m), std::string::npos) << what << "\n  lacks: " << m;
  }
}

}  // namespace
}  // namespace sd::test
