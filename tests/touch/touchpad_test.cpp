// The touchpad: per frame, the drag's speed, so that a look multiplying it by the frame
// time turns by the same angle for the same drag at any frame rate; 0 when still or
// untouched.
#include <gtest/gtest.h>

#include "tests/touch/TouchScene.h"

namespace sd::test {
namespace {

TEST(OnScreenTouchpad, ValueIsThisFramesDragOverItsDuration) {
  TouchScene s;
  s.Down(0, kTouchpadPoint);
  s.Frame();
  ExpectNear(s.pad(), {0, 0});
  // 0.1 per pixel, per second of the 1/60 s frame. The first move, shorter than the UI's
  // drag threshold, counts like any other.
  s.Move(0, kTouchpadPoint + Vec2(4, 0));
  s.Frame();
  ExpectNear(s.pad(), {24, 0});
  // Moves within one frame add up: 30 pixels right and 12 up.
  s.Move(0, kTouchpadPoint + Vec2(14, 0));
  s.Move(0, kTouchpadPoint + Vec2(34, -12));
  s.Frame();
  ExpectNear(s.pad(), {180, 72});
  // Held still.
  s.Frame();
  ExpectNear(s.pad(), {0, 0});
  // The release's own move is the frame's last motion; then nothing touches it.
  s.Up(0, kTouchpadPoint + Vec2(24, -12));
  s.Frame();
  ExpectNear(s.pad(), {-60, 0});
  s.Frame();
  ExpectNear(s.pad(), {0, 0});
}

TEST(OnScreenTouchpad, SameDragTurnsTheSameAtAnyFrameRate) {
  // A look turns by value x dt each frame; the same 60-pixel drag, spread over a tenth of a second.
  for (int framesPerSecond : {30, 60, 144}) {
    SCOPED_TRACE(framesPerSecond);
    TouchScene s;
    const double dt = 1.0 / framesPerSecond;
    const int frames = framesPerSecond / 10;
    s.Down(0, kTouchpadPoint);
    s.Frame(dt);
    float turned = 0;
    for (int i = 1; i <= frames; ++i) {
      s.Move(0, kTouchpadPoint + Vec2(60.0f * static_cast<float>(i) / static_cast<float>(frames), 0));
      s.Frame(dt);
      turned += s.touchpad().Horizontal() * static_cast<float>(dt);
    }
    EXPECT_NEAR(turned, 6, 1e-3);
  }
}

TEST(OnScreenTouchpad, TimeScaleDoesNotChangeTheValue) {
  // The look's own scaled frame time stops it in a pause; the pad keeps reporting.
  TouchScene s;
  s.engine.SetTimeScale(0);
  s.Down(0, kTouchpadPoint);
  s.Frame();
  s.Move(0, kTouchpadPoint + Vec2(10, 0));
  s.Frame();
  ExpectNear(s.pad(), {60, 0});
}

TEST(OnScreenTouchpad, DragStartedElsewhereIsIgnored) {
  TouchScene s;
  s.Down(0, kNothing);
  s.Frame();
  s.Move(0, kTouchpadPoint);
  s.Frame();
  s.Move(0, kTouchpadPoint + Vec2(30, 0));
  s.Frame();
  ExpectNear(s.pad(), {0, 0});
}

TEST(OnScreenTouchpad, MouseDragsItOnlyOnAPhone) {
  for (bool phone : {true, false}) {
    SCOPED_TRACE(phone ? "phone" : "desktop");
    TouchScene s(phone);
    s.MouseAt(kTouchpadPoint);
    s.MouseButton(true);
    s.Frame();
    s.MouseAt(kTouchpadPoint + Vec2(0, 5));
    s.Frame();
    ExpectNear(s.pad(), {0, phone ? -30.0f : 0.0f});
    // Moving the mouse with the button up is no drag.
    s.MouseButton(false);
    s.Frame();
    s.MouseAt(kTouchpadPoint + Vec2(0, 50));
    s.Frame();
    ExpectNear(s.pad(), {0, 0});
  }
}

}  // namespace
}  // namespace sd::test
