/*
 * Feeds key, mouse and pointer events to a test engine and checks what the Input queries answer
 * after the frame that takes them. Events are queued first, Frame() then turns them into state,
 * and the queries read that state until the next frame. Held keys and buttons and the pointer
 * position carry over between frames, while presses, releases and mouse motion last for one frame.
 * Unknown key names, axis names and button numbers make the queries throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "tests/input/InputTestEngine.h"

namespace sd {
namespace {

using test::InputTestConfig;
using test::InputTestEngine;
using Kind = InputEvent::Kind;

// Bundles the three answers for one key so a test compares them in one go; held without down means
// the press came in an earlier frame.
struct KeyFlags {
  bool held, down, up;
  bool operator==(const KeyFlags&) const = default;
};
KeyFlags Flags(std::string_view key) { return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)}; }

TEST(Keys, HeldAcrossFramesDownAndUpOnlyInTheirFrame) {
  InputTestEngine t;
  t.KeyDown("W");
  t.Frame();
  EXPECT_EQ(Flags("W"), (KeyFlags{true, true, false}));
  t.Frame();
  EXPECT_EQ(Flags("W"), (KeyFlags{true, false, false}));
  t.KeyUp("W");
  t.Frame();
  EXPECT_EQ(Flags("W"), (KeyFlags{false, false, true}));
  t.Frame();
  EXPECT_EQ(Flags("W"), (KeyFlags{false, false, false}));
  EXPECT_EQ(Flags("S"), (KeyFlags{false, false, false}));
}

// A tap shorter than a frame leaves held false, yet down and up are both reported, so code polling
// once a frame does not miss it.
TEST(Keys, PressAndReleaseInOneFrameShowBoth) {
  InputTestEngine t;
  t.KeyDown("Tab");
  t.KeyUp("Tab");
  t.Frame();
  EXPECT_EQ(Flags("Tab"), (KeyFlags{false, true, true}));
}

TEST(Keys, RepeatedDownIsNotANewPressAndStrayUpIsNoRelease) {
  InputTestEngine t;
  t.KeyUp("C");
  t.KeyDown("`");
  t.Frame();
  EXPECT_FALSE(Input::GetKeyUp("C"));
  // The key is still held from the frame before, so this second down, as a keyboard's auto-repeat
  // would send, leaves the down flag false.
  t.KeyDown("`");
  t.Frame();
  EXPECT_EQ(Flags("`"), (KeyFlags{true, false, false}));
}

TEST(Keys, AnySpellingOfAKeyNameMeetsTheSameKey) {
  InputTestEngine t;
  t.KeyDown("w");
  t.KeyDown("left shift");
  t.Frame();
  EXPECT_TRUE(Input::GetKey("W"));
  EXPECT_TRUE(Input::GetKeyDown("w"));
  EXPECT_TRUE(Input::GetKey("Left Shift"));
  EXPECT_FALSE(Input::GetKey("Right Shift"));
}

TEST(Keys, UnknownKeyNamesAreRefusedByQueriesAndWarnedForEvents) {
  InputTestEngine t;
  t.KeyDown("Left Shfit");
  t.Frame();
  // The trace is JSON, so the quotes around the name appear in it with backslashes. The event
  // yields a warning and adds no error, whereas a query for the same name throws.
  EXPECT_NE(t.run.TraceText().find("unknown key \\\"Left Shfit\\\""), std::string::npos) << t.run.TraceText();
  EXPECT_EQ(t.engine.errorCount(), 0);
  EXPECT_THROW(Input::GetKey("Left Shfit"), std::invalid_argument);
  EXPECT_THROW(Input::GetKeyDown(""), std::invalid_argument);
}

struct AxisCase {
  std::vector<const char*> held;
  float horizontal, vertical;
};

TEST(Axes, KeyboardAxesFromKeyCombinations) {
  // Keys of one side count once, then the sides are subtracted: W, Up and S give 1 - 1 = 0, not 2
  // - 1 = 1.
  const std::vector<AxisCase> cases = {
      {{}, 0, 0},
      {{"D"}, 1, 0},
      {{"A"}, -1, 0},
      {{"A", "D"}, 0, 0},           // opposite keys cancel
      {{"Right"}, 1, 0},
      {{"Left", "D"}, 0, 0},        // across WASD and arrows too
      {{"D", "Right"}, 1, 0},       // both of one side stay at 1
      {{"W"}, 0, 1},
      {{"Down"}, 0, -1},
      {{"S", "Up"}, 0, 0},
      {{"W", "Up", "S"}, 0, 0},
      {{"W", "D"}, 1, 1},           // raw: no scaling of the diagonal
      {{"Left", "Down"}, -1, -1},
  };
  InputTestEngine t;
  for (const AxisCase& c : cases) {
    for (const char* key : c.held) t.KeyDown(key);
    t.Frame();
    std::string label;
    for (const char* key : c.held) label += std::string(key) + " ";
    EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << label;
    EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << label;
    // Releases the keys and runs a frame so the next case starts with nothing held; one engine
    // serves the whole table.
    for (const char* key : c.held) t.KeyUp(key);
    t.Frame();
  }
}

TEST(Axes, KeyboardAxesHoldWhileKeysAreHeld) {
  InputTestEngine t;
  t.KeyDown("A");
  t.Frame();
  t.Frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
  t.KeyUp("A");
  t.Frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

// The scale is project.json's: the game's own (0.02 a pixel) and a fixture project's (0.5).
TEST(Axes, MouseAxesArePixelsOfThisFrameTimesTheProjectScale) {
  struct Case {
    std::string project;
    float x, y;  // for 10 pixels right and 3 up
  };
  const Case cases[] = {
      {SIXDOORS_SOURCE_CONTENT_DIR "/assets/project.json", 0.2f, 0.06f},
      {SIXDOORS_TEST_FIXTURES "/input/mouse_scale_project.json", 5.0f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    EngineConfig config = InputTestConfig();
    // The project settings must be in the config before it is moved into the engine.
    config.project = ProjectSettings::Load(c.project);
    InputTestEngine t(std::move(config));
    // Mouse motion reaches the axes only under a locked cursor.
    Cursor::SetLockState(CursorLockMode::Locked);
    t.Push(Kind::MouseMove, "", {3, -2});
    // The two motions add up to (10, 3) within the frame; at 0.02 a pixel that is 0.2 and 0.06, at
    // 0.5 it is 5 and 1.5.
    t.Push(Kind::MouseMove, "", {7, 5});
    t.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), c.x);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), c.y);  // positive is up, as the motion says
    t.Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0);
  }
}

TEST(Axes, UnknownAxisIsRefusedNamingTheAxes) {
  InputTestEngine t;
  t.Frame();
  try {
    Input::GetAxis("Mouse ScrollWheel");
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"Mouse ScrollWheel\""), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("Horizontal"), std::string::npos);
  }
}

TEST(MouseButtons, HeldDownAndUpPerButton) {
  InputTestEngine t;
  t.Push(Kind::MouseDown, "right");
  t.Frame();
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  t.Frame();
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  t.Push(Kind::MouseUp, "right");
  t.Push(Kind::MouseDown, "left");
  t.Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_THROW(Input::GetMouseButton(3), std::invalid_argument);
  EXPECT_THROW(Input::GetMouseButtonDown(-1), std::invalid_argument);
}

TEST(Pointer, StaysWhereTheLastPointerEventPutIt) {
  InputTestEngine t;
  t.Push(Kind::Pointer, "", {640, 360});
  t.Frame();
  // Relative motion must not shift the absolute position, so the expected result stays at (640,
  // 360) and not (645, 365).
  t.Push(Kind::MouseMove, "", {5, 5});
  t.Frame();
  EXPECT_EQ(Input::mousePosition(), Vec2(640, 360));
}

TEST(Input, WithoutTheModuleQueriesFailClearly) {
  testsupport::SceneRun run;
  run.StartEngine(test::InputTestConfig(), {});  // no modules
  EXPECT_THROW(Input::GetKey("W"), std::logic_error);
}

}  // namespace
}  // namespace sd
