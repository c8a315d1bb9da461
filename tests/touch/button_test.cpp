// The on-screen button: went-down is true in exactly one frame per press, the frame after
// the press arrives; held and up follow with the same delay; hiding clears it all.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "tests/touch/TouchScene.h"

namespace sd::test {
namespace {

using Kind = InputEvent::Kind;

// "D" went down, "H" held, "U" came up, "-" not, as game code reads them in a frame.
std::string Flags(const OnScreenButton& b) {
  // The places are fixed: "DH-" is the first frame of a hold, "--U" the release, and "D-U" a press
  // that was over before game code could see it held.
  return std::string(b.GetButtonDown() ? "D" : "-") + (b.GetButton() ? "H" : "-") + (b.GetButtonUp() ? "U" : "-");
}

// One frame of a case: input is queued before the frame runs, and expected is compared with the
// flags after it.
struct FrameStep {
  std::function<void(TouchScene&)> input;
  std::string expected;
};

void Nothing(TouchScene&) {}
void TouchDown(TouchScene& s) { s.Down(0, kButtonCentre); }
void TouchUp(TouchScene& s) { s.Up(0, kButtonCentre); }
void MouseDown(TouchScene& s) {
  // The pointer has to be placed first, since the button event has no position.
  s.MouseAt(kButtonCentre);
  s.MouseButton(true);
}
void MouseUp(TouchScene& s) { s.MouseButton(false); }

TEST(OnScreenButton, DownInExactlyOneFrameAfterThePress) {
  struct Case {
    const char* name;
    bool phone;
    std::vector<FrameStep> frames;
  };
  // Each answer shows one frame after its input. In the first case the press goes in with frame 1,
  // which still reads "---"; frame 2 reads "DH-", frame 3 "-H-". The release goes in with frame 4,
  // which still reads held, and frame 5 reads "--U".
  const std::vector<Case> cases = {
      {"a touch held over frames", true,
       {{TouchDown, "---"}, {Nothing, "DH-"}, {Nothing, "-H-"}, {TouchUp, "-H-"}, {Nothing, "--U"}, {Nothing, "---"}}},
      {"the mouse on a phone", true,
       {{MouseDown, "---"}, {Nothing, "DH-"}, {Nothing, "-H-"}, {MouseUp, "-H-"}, {Nothing, "--U"}, {Nothing, "---"}}},
      {"a touch on the desktop", false, {{TouchDown, "---"}, {Nothing, "DH-"}, {TouchUp, "-H-"}, {Nothing, "--U"}}},
      {"the mouse on the desktop works nothing", false,
       {{MouseDown, "---"}, {Nothing, "---"}, {MouseUp, "---"}, {Nothing, "---"}}},
      {"a tap", true,
       {{[](TouchScene& s) { s.engine.pendingInput().push_back({Kind::Tap, "Controls/Touchpad/Interact", {0, 0}, 0}); }, "---"},
        {Nothing, "D-U"},
        {Nothing, "---"}}},
      {"down and up in one frame", true,
       {{[](TouchScene& s) {
          // Both events go in before the same frame, so the next one reports down and up together
          // and never held.
          TouchDown(s);
          TouchUp(s);
        },
         "---"},
        {Nothing, "D-U"},
        {Nothing, "---"}}},
      {"released and pressed again in the next frames", true,
       {{TouchDown, "---"}, {TouchUp, "DH-"}, {TouchDown, "--U"}, {Nothing, "DH-"}, {Nothing, "-H-"}}},
      {"a second finger while held is ignored", true,
       {{TouchDown, "---"},
        {Nothing, "DH-"},
        {[](TouchScene& s) { s.Down(1, kButtonCentre + Vec2(20, 20)); }, "-H-"},
        {Nothing, "-H-"},
        {[](TouchScene& s) { s.Up(1, kButtonCentre + Vec2(20, 20)); }, "-H-"},
        {Nothing, "-H-"},
        {TouchUp, "-H-"},
        {Nothing, "--U"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so no press or pointer position carries over from the one before.
    TouchScene s(c.phone);
    for (size_t i = 0; i < c.frames.size(); ++i) {
      c.frames[i].input(s);
      s.Frame();
      EXPECT_EQ(Flags(s.button()), c.frames[i].expected) << "after frame " << i + 1;
    }
    EXPECT_EQ(s.engine.errorCount(), 0);
  }
}

// The colour doesn't wait a frame as the flags do: it changes in the frame the event arrives.
// Pressing halves red, green and blue and keeps alpha, so {1, 0.5, 1, 1} becomes {0.5, 0.25, 0.5,
// 1}.
TEST(OnScreenButton, PressedLookWhileHeld) {
  TouchScene s;
  const Image& image = *s.Object("Controls/Touchpad/Interact").GetComponent<Image>();
  const Color untouched{1, 0.5f, 1, 1};
  s.Down(0, kButtonCentre);
  s.Frame();
  EXPECT_EQ(image.color, (Color{0.5f, 0.25f, 0.5f, 1}));
  s.Up(0, kButtonCentre);
  s.Frame();
  EXPECT_EQ(image.color, untouched);
}

TEST(OnScreenButton, DisableClearsThePressAndHidesEnableShows) {
  TouchScene s;
  GameObject& object = s.Object("Controls/Touchpad/Interact");
  s.Down(0, kButtonCentre);
  // Two frames: the first takes in the press, the second shows it in the flags.
  s.Frame();
  s.Frame();
  ASSERT_EQ(Flags(s.button()), "DH-");

  // Flags, visibility and colour are all checked with no frame in between, so Disable must clear
  // them at once.
  s.button().Disable();
  EXPECT_EQ(Flags(s.button()), "---");
  EXPECT_FALSE(object.activeSelf());
  EXPECT_EQ(object.GetComponent<Image>()->color, (Color{1, 0.5f, 1, 1}));
  // The finger that was on it lifts: no release shows, hidden or shown again.
  s.Up(0, kButtonCentre);
  s.Frame();
  s.button().Enable();
  EXPECT_TRUE(object.activeSelf());
  s.Frame();
  EXPECT_EQ(Flags(s.button()), "---");

  // A different finger, so this also shows that the button no longer counts finger 0 as its
  // holder.
  s.Down(1, kButtonCentre);
  s.Frame();
  s.Frame();
  EXPECT_EQ(Flags(s.button()), "DH-");
}

TEST(OnScreenButton, SceneBindingsHideAndShowIt) {
  TouchScene s;
  GameObject& object = s.Object("Controls/Touchpad/Interact");
  // The tap goes to another control of the scene, so hiding works through the scene's own binding
  // and not through a call to Disable here.
  s.engine.pendingInput().push_back({Kind::Tap, "Controls/Hide", {0, 0}, 0});
  s.Frame();
  EXPECT_FALSE(object.activeSelf());
  // Hidden, it takes no touch: the pad under it does.
  s.Down(0, kButtonCentre);
  // Two frames give a press time to reach the flags, so "---" means it was not taken rather than
  // not yet shown.
  s.Frame();
  s.Frame();
  EXPECT_EQ(Flags(s.button()), "---");
  s.Up(0, kButtonCentre);
  s.engine.pendingInput().push_back({Kind::Tap, "Controls/Show", {0, 0}, 0});
  s.Frame();
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(s.engine.errorCount(), 0);
}

TEST(OnScreenButton, DumpShowsTheHoldingPointer) {
  TouchScene s;
  auto pointer = [&] {
    const TraceJson dump = s.engine.Dump(s.Object("Controls/Touchpad/Interact"));
    for (auto& c : dump["components"])
      if (c["type"] == "OnScreenButton") return c["pointer"];
    // A plain string, so a dump without the component can't pass for the null expected after the
    // release.
    return TraceJson("missing");
  };
  // An id other than 0, so a pointer field that merely held zero would not match. The dump shows
  // the holder after the frame of the press, one frame before the flags would.
  s.Down(3, kButtonCentre);
  s.Frame();
  EXPECT_EQ(pointer(), 3);
  s.Up(3, kButtonCentre);
  s.Frame();
  EXPECT_TRUE(pointer().is_null());
}

}  // namespace
}  // namespace sd::test
