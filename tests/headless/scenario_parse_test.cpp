// Reading scenario files: times into frames, actions into steps, and the errors of bad files.
#include <gtest/gtest.h>

#include "tests/headless/HeadlessFixture.h"

namespace headlesstest {
namespace {

using sd::InputEvent;
using Kind = sd::InputEvent::Kind;

TEST(ScenarioParse, TimesRunInTheFirstFrameWhoseRealTimeReachesThem) {
  struct Case {
    const char* time;
    double frameStep;
    long long frame;
  };
  // Frame n stands at n * frameStep of real time, and a step runs in the first frame from 1 on
  // that is not earlier than its time. At 1/60, 0.02 s is 1.2 steps and gives frame 2, while 0
  // still gives frame 1. 0.3 s at 0.1 has to be exactly 3, though neither number is exact in
  // binary. A "frame" is taken as it stands, so 7 stays 7 at either step.
  const Case cases[] = {
      {"\"at\": 0", 1.0 / 60, 1},     {"\"at\": 0.01", 1.0 / 60, 1}, {"\"at\": 0.02", 1.0 / 60, 2},
      {"\"at\": 1", 1.0 / 60, 60},    {"\"at\": 2.5", 1.0 / 60, 150}, {"\"at\": 0.3", 0.1, 3},
      {"\"at\": 0.25", 0.1, 3},       {"\"frame\": 7", 1.0 / 60, 7}, {"\"frame\": 7", 0.5, 7},
  };
  for (const Case& c : cases) {
    // Quit is used because it needs no object or other data, which leaves the time as the only
    // thing that varies.
    const sd::Scenario s = Steps(std::string("{") + c.time + ", \"quit\": true}", c.frameStep);
    EXPECT_EQ(s.steps.at(0).frame, c.frame) << c.time << " at a step of " << c.frameStep;
  }
}

TEST(ScenarioParse, InputActionsBecomeRawInputEvents) {
  struct Case {
    const char* action;
    Kind kind;
    std::string name;
    sd::Vec2 value;
    int id;
  };
  // Each kind fills only the fields it needs, and the others are expected empty or zero. Keys,
  // mouse buttons and taps use the name, a tap putting its object path there; moves, pointer and
  // touches use the value; only touches use the id. The numbers can be compared exactly because
  // all of them, -4.5 included, are exact as floats.
  const Case cases[] = {
      {"\"key_down\": \"Left Shift\"", Kind::KeyDown, "Left Shift", {0, 0}, 0},
      {"\"key_up\": \"`\"", Kind::KeyUp, "`", {0, 0}, 0},
      {"\"mouse_move\": [3, -4.5]", Kind::MouseMove, "", {3, -4.5f}, 0},
      {"\"mouse_down\": \"left\"", Kind::MouseDown, "left", {0, 0}, 0},
      {"\"mouse_up\": \"right\"", Kind::MouseUp, "right", {0, 0}, 0},
      {"\"pointer\": [640, 360]", Kind::Pointer, "", {640, 360}, 0},
      {"\"touch_down\": {\"id\": 2, \"pos\": [10, 20]}", Kind::TouchDown, "", {10, 20}, 2},
      {"\"touch_move\": {\"id\": 2, \"pos\": [15, 20]}", Kind::TouchMove, "", {15, 20}, 2},
      {"\"touch_up\": {\"id\": 0, \"pos\": [15, 25]}", Kind::TouchUp, "", {15, 25}, 0},
      {"\"tap\": \"Canvas/Play\"", Kind::Tap, "Canvas/Play", {0, 0}, 0},
  };
  for (const Case& c : cases) {
    // The scenario is kept in a variable because the step below is a reference into it.
    const sd::Scenario s = Steps(std::string("{\"frame\": 1, ") + c.action + "}");
    const sd::ScenarioStep& step = s.steps.at(0);
    EXPECT_EQ(step.action, sd::ScenarioStep::Action::Input) << c.action;
    EXPECT_EQ(step.input.kind, c.kind) << c.action;
    EXPECT_EQ(step.input.name, c.name) << c.action;
    EXPECT_EQ(step.input.value, c.value) << c.action;
    EXPECT_EQ(step.input.id, c.id) << c.action;
  }
}

TEST(ScenarioParse, StepsKeepTheirOrderAndTheirIndex) {
  // At 60 frames a second 0.05 s falls in frame 3, the frame of the steps around it, so three
  // steps share a frame and only their order in the file separates them.
  const sd::Scenario s = Steps(
      "{\"frame\": 3, \"dump\": \"A\"}, {\"at\": 0.05, \"timescale\": 0},"
      " {\"frame\": 3, \"call\": {\"object\": \"A\", \"component\": \"Counter\", \"op\": \"Add\", \"arg\": 2}},"
      " {\"frame\": 4, \"place\": {\"object\": \"A/B\", \"rotation\": [0, 90, 0]}}");
  ASSERT_EQ(s.steps.size(), 4u);
  EXPECT_EQ(s.steps[1].frame, 3);
  // Zero is a valid time scale, the lowest of the range from 0 to 100.
  EXPECT_EQ(s.steps[1].timeScale, 0.0f);
  // The index is the step's position in the file, counted from 0, which the error messages print
  // as steps[N].
  EXPECT_EQ(s.steps[2].index, 2u);
  EXPECT_EQ(s.steps[2].operation, "Add");
  // The argument stays raw JSON here. Whether it suits the operation is decided later, when the
  // scenario is checked against the registry.
  EXPECT_EQ(s.steps[2].arg, sd::Json(2));
  EXPECT_EQ(s.steps[3].object, "A/B");
  // A part that was not given stays unset and does not become zero, so a step that only rotates
  // can be told from one that moves its object to the origin.
  EXPECT_FALSE(s.steps[3].position.has_value());
  EXPECT_TRUE(s.steps[3].rotation.has_value());
  EXPECT_FALSE(s.hasQuit());
}

TEST(BadScenarios, NameTheStepAndWhatIsWrong) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string ok = "{\"frame\": 1, \"timescale\": 1}, ";  // so that the bad step is steps[1]
  // Wraps one bad step in a complete file behind the good one. The cases that are wrong as a
  // whole, or that need two particular steps, write out their own text.
  auto steps = [&](const std::string& bad) { return "{\"steps\": [" + ok + bad + "]}"; };
  // The first three fail as files and so name no step; the text of the first is 11 characters
  // long, which puts its end at column 12. From there the cases go through the action, the time,
  // the order and each action's value. Order is judged in frames after conversion: "at" 1 becomes
  // frame 60 and so comes too late after a step in frame 61. Wrong values are refused, not
  // corrected: a time scale of 1e20 is not cut to 100, and "quit" set to false is an error and not
  // a step that does nothing.
  const Case cases[] = {
      {"{\"steps\": [", "test.json: line 1, column 12: unexpected end of file"},
      {"[]", "test.json: expected {\"steps\": [...]} at the top"},
      {"{\"steps\": [], \"speed\": 2}", "test.json: unknown key \"speed\" (expected steps)"},
      {steps("3"), "test.json: steps[1]: expected {\"at\": SECONDS or \"frame\": N, ACTION: VALUE}, got 3"},
      {steps("{\"at\": 1, \"jump\": true}"), "test.json: steps[1]: unknown action \"jump\" (expected one of key_down,"},
      {steps("{\"at\": 1, \"dump\": \"A\", \"quit\": true}"), "steps[1] (dump): two actions, \"dump\" and \"quit\": a step has one"},
      {steps("{\"at\": 1}"), "test.json: steps[1]: no action"},
      {steps("{\"quit\": true}"), "steps[1] (quit): no time: give \"at\": SECONDS of real time or \"frame\": N"},
      {steps("{\"at\": 1, \"frame\": 60, \"quit\": true}"), "steps[1] (quit): both \"at\" and \"frame\": give one"},
      {steps("{\"at\": \"soon\", \"quit\": true}"), "steps[1] (quit): at: expected seconds, got \"soon\""},
      {steps("{\"at\": -0.5, \"quit\": true}"), "steps[1] (quit): at: -0.5 is before the run starts"},
      {steps("{\"frame\": 0, \"quit\": true}"), "steps[1] (quit): frame: 0 is before the first frame (frames count from 1)"},
      {steps("{\"frame\": 2.5, \"quit\": true}"), "steps[1] (quit): frame: expected a whole frame number, got 2.5"},
      {"{\"steps\": [{\"frame\": 10, \"dump\": \"A\"}, {\"frame\": 5, \"dump\": \"A\"}]}",
       "test.json: steps[1] (dump): runs in frame 5, before steps[0] (dump) in frame 10: a step cannot be in the past"},
      {"{\"steps\": [{\"frame\": 61, \"dump\": \"A\"}, {\"at\": 1, \"dump\": \"A\"}]}",
       "steps[1] (dump): runs in frame 60, before steps[0] (dump) in frame 61"},
      {steps("{\"at\": 1, \"key_down\": \"Lft Shift\"}"), "steps[1] (key_down): unknown key name \"Lft Shift\""},
      {steps("{\"at\": 1, \"key_up\": 7}"), "steps[1] (key_up): expected a key name"},
      {steps("{\"at\": 1, \"mouse_down\": \"middle\"}"), "steps[1] (mouse_down): expected \"left\" or \"right\", got \"middle\""},
      {steps("{\"at\": 1, \"mouse_move\": [1]}"), "steps[1] (mouse_move): expected [x, y], got [1]"},
      {steps("{\"at\": 1, \"pointer\": \"centre\"}"), "steps[1] (pointer): expected [x, y]"},
      {steps("{\"at\": 1, \"touch_down\": {\"pos\": [1, 2]}}"), "steps[1] (touch_down): id: expected a touch number"},
      {steps("{\"at\": 1, \"touch_move\": {\"id\": 1}}"), "steps[1] (touch_move): pos: expected [X, Y]"},
      {steps("{\"at\": 1, \"touch_up\": {\"id\": 1, \"pos\": [1, 2], \"force\": 1}}"), "steps[1] (touch_up): unknown key \"force\""},
      {steps("{\"at\": 1, \"tap\": \"\"}"), "steps[1] (tap): expected an object path"},
      {steps("{\"at\": 1, \"timescale\": -1}"), "steps[1] (timescale): expected a time scale from 0 to 100, got -1"},
      {steps("{\"at\": 1, \"timescale\": 1e20}"), "steps[1] (timescale): expected a time scale from 0 to 100, got 1e+20"},
      {steps("{\"at\": 1, \"place\": {\"object\": \"A\"}}"), "steps[1] (place): expected a \"position\", a \"rotation\" or both"},
      {steps("{\"at\": 1, \"place\": {\"object\": \"A\", \"position\": [1, 2]}}"), "steps[1] (place): position: expected [x, y, z], got [1,2]"},
      {steps("{\"at\": 1, \"place\": {\"object\": \"A\", \"rot\": [1, 2, 3]}}"), "steps[1] (place): unknown key \"rot\""},
      {steps("{\"at\": 1, \"place\": {\"position\": [1, 2, 3]}}"), "steps[1] (place): object: expected an object path"},
      {steps("{\"at\": 1, \"call\": {\"object\": \"A\", \"component\": \"Counter\"}}"), "steps[1] (call): op: expected a text"},
      {steps("{\"at\": 1, \"call\": {\"object\": \"A\", \"component\": \"Counter\", \"call\": \"Add\"}}"), "steps[1] (call): unknown key \"call\""},
      {steps("{\"at\": 1, \"dump\": 3}"), "steps[1] (dump): expected an object path"},
      {steps("{\"at\": 1, \"quit\": false}"), "steps[1] (quit): expected true, got false"},
  };
  for (const Case& c : cases) {
    try {
      // The text is parsed directly, so "test.json" serves only as the name in the messages. The
      // step of 1/60 matters to the case that sets "at" 1 against frame 61.
      sd::ParseScenario(c.text, "test.json", 1.0 / 60);
      // Reached only if parsing did not throw; without it an accepted bad file would pass
      // unnoticed.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const sd::ScenarioError& e) {
      // A substring is enough, so several cases leave out the file name, and the unknown action
      // gives only the start of the list of valid ones.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << "message: " << e.what() << "\nwanted: " << c.message;
    }
  }
}

TEST(BadScenarios, AFileThatCannotBeReadIsNamed) {
  // Two checks in one: the inner catch looks at the message, the outer macro makes sure that the
  // error was thrown at all and has the right type.
  EXPECT_THROW(
      {
        try {
          sd::LoadScenarioFile(kContent + "/no_such_scenario.json", 1.0 / 60);
        } catch (const sd::ScenarioError& e) {
          EXPECT_NE(std::string(e.what()).find("no_such_scenario.json: not found"), std::string::npos) << e.what();
          // Passes the error on to EXPECT_THROW, which would otherwise see a block that threw
          // nothing and fail.
          throw;
        }
      },
      sd::ScenarioError);
}

}  // namespace
}  // namespace headlesstest
