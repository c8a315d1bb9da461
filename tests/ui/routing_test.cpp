// Presses, clicks, touches and taps reach the topmost control that may take them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiScene.h"

namespace sd::test {
namespace {

using Kind = InputEvent::Kind;
using Strings = std::vector<std::string>;

// In routing.json on the 1280 x 720 screen: Ok (Front canvas, order 5) spans
// (540, 310)-(740, 410) over Play (Back canvas, order 0), which fills the screen; the
// caption label covers the top 100 pixels; Sprint spans (20, 600)-(120, 700).
constexpr Vec2 kCentre{640, 360};
// At y 50 the point is inside the caption's top 100 pixels but above Ok, which starts at y 310, so
// Play is the control beneath the label.
constexpr Vec2 kUnderCaption{640, 50};

enum class Input { Touch, Tap, Mouse };

// Queues a complete press, down and up, and then runs a single frame, so routing has to handle
// both halves within that frame. A failed ASSERT_EQ returns from this helper only, before the
// frame runs; the calling test carries on.
void Press(UiScene& s, Input input, Vec2 at) {
  switch (input) {
    case Input::Touch:
      s.Queue(TouchEvent(Kind::TouchDown, 3, at));
      s.Queue(TouchEvent(Kind::TouchUp, 3, at));
      break;
    case Input::Tap:
      // Taps aim at an object's centre; Ok's centre is the screen's.
      ASSERT_EQ(at, kCentre);
      // A tap names an object by path and carries no point, which is why the position has to be
      // checked beforehand.
      s.Queue(TapEvent("Front/Group/Ok"));
      break;
    case Input::Mouse:
      // The button events carry {0, 0}, so the press takes its place from this pointer event,
      // which must be queued ahead of them.
      s.Queue({Kind::Pointer, "", at, 0});
      s.Queue({Kind::MouseDown, "left", {0, 0}, 0});
      s.Queue({Kind::MouseUp, "left", {0, 0}, 0});
      break;
  }
  s.Frame();
}

// The setup runs on a freshly loaded scene before any frame. The expected list is compared whole,
// so an empty one means that no control at all recorded a press.
struct RoutingCase {
  const char* name;
  std::function<void(UiScene&)> setup;
  Vec2 at;
  Strings expected;
};

// The table separates two outcomes that look alike from above: an empty list means something
// caught the press and kept it, while "Play" means the press fell through to the lower canvas. For
// example, a group with interactable off gives nothing, but one with blocksRaycasts off gives
// "Play".
TEST(PointerRouting, PressReachesTopmostControlThatMayTakeIt) {
  const std::vector<RoutingCase> cases = {
      {"the upper canvas wins whatever the file order", [](UiScene&) {}, kCentre, {"Ok"}},
      {"the upper canvas switched off", [](UiScene& s) { s.Object("Front").GetComponent<Canvas>()->setEnabled(false); },
       kCentre, {"Play"}},
      {"the lower canvas raised above", [](UiScene& s) { s.Object("Back").GetComponent<Canvas>()->sortingOrder = 9; }, kCentre,
       {"Play"}},
      {"a group that is not interactable still catches the press",
       [](UiScene& s) { s.Object("Front/Group").GetComponent<CanvasGroup>()->interactable = false; }, kCentre, {}},
      {"a group that lets the pointer through",
       [](UiScene& s) { s.Object("Front/Group").GetComponent<CanvasGroup>()->blocksRaycasts = false; }, kCentre, {"Play"}},
      {"a button that is not interactable",
       [](UiScene& s) { s.Object("Front/Group/Ok").GetComponent<Button>()->interactable = false; }, kCentre, {}},
      {"the button's object hidden", [](UiScene& s) { s.Object("Front/Group/Ok").SetActive(false); }, kCentre, {"Play"}},
      {"the overlay shown, though transparent", [](UiScene& s) { s.Object("Fade/Overlay").SetActive(true); }, kCentre, {}},
      {"the overlay shown without catching touches",
       [](UiScene& s) {
         // The overlay has to be shown first, or the case would pass without raycastTarget having
         // any part in it.
         s.Object("Fade/Overlay").SetActive(true);
         s.Object("Fade/Overlay").GetComponent<Image>()->raycastTarget = false;
       },
       kCentre, {"Ok"}},
      {"a label never catches", [](UiScene&) {}, kUnderCaption, {"Play"}},
  };
  for (const auto& c : cases)
    for (Input input : {Input::Touch, Input::Tap, Input::Mouse}) {
      // Taps are aimed at Ok's centre, so a case at any other point runs with touch and mouse
      // only.
      if (input == Input::Tap && c.at != kCentre) continue;
      SCOPED_TRACE(std::string(c.name) + (input == Input::Touch ? " (touch)" : input == Input::Tap ? " (tap)" : " (mouse)"));
      // A new scene for every input keeps the changes made by setup, and the presses already
      // recorded, out of the next run.
      UiScene s("routing");
      c.setup(s);
      Press(s, input, c.at);
      EXPECT_EQ(s.recorder().presses, c.expected);
      // Without this check, a case that expects no press could pass merely because the input ended
      // in an error.
      EXPECT_EQ(s.engine.errorCount(), 0);
    }
}

// The release point (300, 200) is outside Ok's rectangle but still over Play, which fills the
// screen. So neither the button that was pressed nor the one under the release may report a click.
TEST(PointerRouting, ReleaseAwayFromThePressedButtonIsNoClick) {
  UiScene s("routing");
  s.Queue({Kind::Pointer, "", kCentre, 0});
  s.Queue({Kind::MouseDown, "left", {0, 0}, 0});
  s.Frame();
  s.Queue({Kind::Pointer, "", {300, 200}, 0});
  s.Queue({Kind::MouseUp, "left", {0, 0}, 0});
  s.Frame();
  EXPECT_TRUE(s.recorder().presses.empty());
}

// Both points lie within Sprint, (20, 600) to (120, 700), so the move must not add a second
// "enter". Lifting the finger gives "exit" after "up", although the touch never left the
// rectangle.
TEST(PointerRouting, EventTriggerSeesTouchEnterDownUpExit) {
  UiScene s("routing");
  s.Queue(TouchEvent(Kind::TouchDown, 0, {70, 650}));
  s.Frame();
  s.Queue(TouchEvent(Kind::TouchMove, 0, {80, 640}));
  s.Frame();
  EXPECT_EQ(s.recorder().presses, (Strings{"enter", "down"}));
  s.Queue(TouchEvent(Kind::TouchUp, 0, {80, 640}));
  s.Frame();
  EXPECT_EQ(s.recorder().presses, (Strings{"enter", "down", "up", "exit"}));
}

// No mouse button goes down here, so "down" and "up" must stay absent. The screen centre is
// outside Sprint, which makes the second pointer event an exit.
TEST(PointerRouting, MouseHoverEntersAndExits) {
  UiScene s("routing");
  s.Queue({Kind::Pointer, "", {70, 650}, 0});
  s.Frame();
  s.Frame();  // staying still enters nothing again
  EXPECT_EQ(s.recorder().presses, (Strings{"enter"}));
  s.Queue({Kind::Pointer, "", kCentre, 0});
  s.Frame();
  EXPECT_EQ(s.recorder().presses, (Strings{"enter", "exit"}));
}

// The target is the object that catches the point and the control is what would take the press.
// The overlay gives a target with a null control, which is how it can stop a press without
// anything being clicked.
TEST(PointerRouting, HitTestNamesTheControlUnderAPoint) {
  UiScene s("routing");
  UiHit hit = s.ui->HitTest(kCentre);
  EXPECT_EQ(hit.target, &s.Object("Front/Group/Ok"));
  EXPECT_EQ(hit.control, s.Object("Front/Group/Ok").GetComponent<Button>());
  s.Object("Fade/Overlay").SetActive(true);
  hit = s.ui->HitTest(kCentre);
  EXPECT_EQ(hit.target, &s.Object("Fade/Overlay"));
  EXPECT_EQ(hit.control, nullptr);
}

// A bad path does not throw out of the frame: it raises the engine's error count and leaves its
// message in the trace.
TEST(PointerRouting, TapOnAMissingObjectIsAnError) {
  UiScene s("routing");
  s.Queue(TapEvent("Front/Nothing"));
  s.Frame();
  EXPECT_TRUE(s.recorder().presses.empty());
  EXPECT_EQ(s.engine.errorCount(), 1);
  EXPECT_NE(s.run.TraceText().find("tap: no object at path 'Front/Nothing'"), std::string::npos);
}

TEST(PointerRouting, RoutingLeavesTheInputQueueForTheInputModule) {
  UiScene s("routing");
  s.Queue(TapEvent("Front/Group/Ok"));
  // Calling the frame hook directly, instead of running a whole frame, shows the queue as routing
  // leaves it, with the tap still pending.
  s.ui->OnFrameBegin();
  EXPECT_EQ(s.engine.pendingInput().size(), 1u);
}

// The trace is read without running a frame, so both events must be written as the switch happens.
// The raw strings also fix the order and spacing of the JSON fields.
TEST(CanvasSwitch, SwitchingACanvasWritesAnActiveEvent) {
  UiScene s("routing");
  s.Object("Front").GetComponent<Canvas>()->setEnabled(false);
  s.Object("Front").GetComponent<Canvas>()->setEnabled(true);
  const std::string trace = s.run.TraceText();
  EXPECT_NE(trace.find(R"("event":"active","object":"Front","component":"Canvas","value":false)"), std::string::npos) << trace;
  EXPECT_NE(trace.find(R"("event":"active","object":"Front","component":"Canvas","value":true)"), std::string::npos) << trace;
}

}  // namespace
}  // namespace sd::test
