// Each kind of scenario step does what a tester would do, at the start of its frame.
#include <gtest/gtest.h>

#include "tests/headless/HeadlessFixture.h"
#include "tests/headless/HeadlessTestComponents.h"

namespace headlesstest {
namespace {

// Runs the Steps scene for `frames` frames with these steps; the trace is kept.
class ScenarioStepsTest : public testsupport::RunTest {
 protected:
  // The step length goes into both the run settings and the parsed steps, so the two agree on how
  // long a frame is. Tests that pass 0.1 get round times in the trace, such as t 0.3 at frame 3.
  void Play(const std::string& steps, long long frames, double frameStep = 1.0 / 60.0) {
    sd::RunSettings settings = Settings("Steps");
    settings.frames = frames;
    settings.step = frameStep;
    Start(settings, Steps(steps, frameStep));
    RunToEnd();
  }
};

// Sees the frame's queued input as any module added after the scenario's would.
struct InputRecorder : sd::EngineModule {
  explicit InputRecorder(sd::Engine& e) : engine(e) {}
  void OnFrameBegin() override {
    // Each event is copied together with the frame number and the queue is left as it was, so
    // recording takes nothing away from whoever reads the queue later in the frame.
    for (const sd::InputEvent& event : engine.pendingInput()) seen.push_back({engine.time().frameCount, event});
  }
  sd::Engine& engine;
  std::vector<std::pair<long long, sd::InputEvent>> seen;
};

TEST(ScenarioInput, IsQueuedAtTheStartOfItsFrameForTheInputModule) {
  sd::RunSettings settings = Settings("Steps");
  settings.frames = 6;
  SceneRun run;
  InputRecorder* recording = nullptr;
  // The recorder is added by the callback while the run starts, before RunToEnd plays any frame,
  // so it sees the queue from frame 1 on.
  run.Start(settings,
            Steps("{\"frame\": 2, \"key_down\": \"W\"},"
                  "{\"frame\": 4, \"mouse_move\": [5, -2]},"
                  "{\"frame\": 4, \"tap\": \"Relay\"},"
                  "{\"at\": 0.08, \"key_up\": \"W\"}"),
            [&](sd::Engine& engine) { recording = &engine.AddModule<InputRecorder>(engine); });
  run.RunToEnd();
  // The engine made the recorder and holds it, so this reference is good only as long as run is.
  const InputRecorder& recorder = *recording;
  // Four steps give four events: a tap is one event carrying its name, not a press and a release.
  ASSERT_EQ(recorder.seen.size(), 4u);
  EXPECT_EQ(recorder.seen[0].first, 2);
  EXPECT_EQ(recorder.seen[0].second.kind, sd::InputEvent::Kind::KeyDown);
  // The mouse move and the tap share frame 4 and arrive in the order the steps list them.
  EXPECT_EQ(recorder.seen[1].first, 4);
  EXPECT_EQ(recorder.seen[1].second.value, sd::Vec2(5, -2));
  EXPECT_EQ(recorder.seen[2].first, 4);
  EXPECT_EQ(recorder.seen[2].second.name, "Relay");
  EXPECT_EQ(recorder.seen[3].first, 5);  // 0.08 s is reached in frame 5 (0.0833 s)
  EXPECT_EQ(recorder.seen[3].second.kind, sd::InputEvent::Kind::KeyUp);
  // The run goes on to frame 6, one past the last event, so an event that stayed queued after its
  // own frame would show here.
  EXPECT_TRUE(run.engine().pendingInput().empty());
}

TEST_F(ScenarioStepsTest, TimescaleSetsTheScaleAsCodeInThatFrameWould) {
  Play("{\"frame\": 4, \"timescale\": 0.5}, {\"frame\": 7, \"timescale\": 0}", 10, 0.1);
  EXPECT_EQ(engine().time().timeScale, 0.0f);
  // Frame 4 has advanced before its steps run: frames 1-4 at 1, 5-7 at 0.5, then still.
  EXPECT_NEAR(engine().time().time, 0.4 + 3 * 0.05, 1e-6);
  // Real time ignores the scale: 10 frames of 0.1 s make 1.0 s, though the game clock stopped at
  // 0.55.
  EXPECT_NEAR(engine().time().realtimeSinceStartup, 1.0, 1e-9);
  const auto events = Events("timescale");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].dump(), R"({"frame":4,"t":0.4,"rt":0.4,"event":"timescale","value":0.5})");
  // The event is stamped with the clocks as they stand when the step runs: t is 0.4 + 3 * 0.05 =
  // 0.55 and rt is 7 * 0.1 = 0.7. The new scale of 0 acts only from frame 8.
  EXPECT_EQ(events[1].dump(), R"({"frame":7,"t":0.55,"rt":0.7,"event":"timescale","value":0})");
}

TEST_F(ScenarioStepsTest, PlaceMovesAnObjectInWorldSpace) {
  // Rig is placed a frame before its child, so that Body's world position has to be worked out
  // against a parent that has already moved.
  Play("{\"frame\": 2, \"place\": {\"object\": \"Rig\", \"position\": [1, 2, 3], \"rotation\": [0, 0, 0]}},"
       "{\"frame\": 3, \"place\": {\"object\": \"Rig/Body\", \"position\": [0, 5, 0]}}",
       3);
  const sd::Transform& rig = engine().Find("Rig")->transform();
  EXPECT_EQ(rig.position(), sd::Vec3(1, 2, 3));
  EXPECT_NEAR(rig.eulerAngles().y, 0.0f, 1e-4f);
  const sd::Transform& body = engine().Find("Rig/Body")->transform();
  EXPECT_NEAR(glm::distance(body.position(), sd::Vec3(0, 5, 0)), 0.0f, 1e-5f);
  // With Rig at (1, 2, 3) and unrotated, the local position is the plain difference: (0-1, 5-2,
  // 0-3) = (-1, 3, -3). This shows the step took [0, 5, 0] as a world position and not as an
  // offset from the parent.
  EXPECT_NEAR(glm::distance(body.localPosition(), sd::Vec3(-1, 3, -3)), 0.0f, 1e-5f);
}

TEST_F(ScenarioStepsTest, PlaceSwitchesTheControllerOffDuringTheMove) {
  Play("{\"frame\": 2, \"place\": {\"object\": \"Rig/Body\", \"position\": [4, 4, 4]}},"
       "{\"frame\": 2, \"place\": {\"object\": \"Parked\", \"position\": [7, 0, 0]}}",
       2);
  auto& moving = Get<TestController>("Rig/Body");
  // The controller records where it stood at each switch. Being off at the old place (10, 1, 0)
  // and on again at the new one (4, 4, 4) proves the order: switch off, move, switch on.
  EXPECT_EQ(moving.switchedOff, 1);
  EXPECT_NEAR(glm::distance(moving.offAt, sd::Vec3(10, 1, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(moving.onAt, sd::Vec3(4, 4, 4)), 0.0f, 1e-5f);
  EXPECT_TRUE(moving.enabled());
  // A controller that was off stays off.
  auto& parked = Get<TestController>("Parked");
  // Zero here means the step did not touch the switch at all, rather than switching it off a
  // second time and leaving it so.
  EXPECT_EQ(parked.switchedOff, 0);
  EXPECT_FALSE(parked.enabled());
  EXPECT_EQ(engine().Find("Parked")->transform().position(), sd::Vec3(7, 0, 0));
  const auto active = Events("active");
  // Both events belong to Rig/Body, one for off and one for on. Parked adds none, because its
  // controller did not change state.
  ASSERT_EQ(active.size(), 2u);
  // Frame 2 at 1/60 s is 0.0333333, as the trace writes numbers with six significant digits.
  EXPECT_EQ(active[0].dump(), R"({"frame":2,"t":0.0333333,"rt":0.0333333,"event":"active","object":"Rig/Body","component":"TestController","value":false})");
  EXPECT_EQ(active[1]["value"], true);
}

TEST_F(ScenarioStepsTest, CallRunsTheOperationAsASceneBindingWould) {
  // Relay's scene binding calls Counter.Add with 5; the scenario's call does the same.
  Play("{\"frame\": 2, \"call\": {\"object\": \"Relay\", \"component\": \"Relay\", \"op\": \"Fire\"}},"
       "{\"frame\": 2, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Add\", \"arg\": 5}},"
       "{\"frame\": 3, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Increment\"}},"
       "{\"frame\": 3, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Add\", \"arg\": 4.0}}",
       3);
  // The terms are Relay's binding (5), the direct Add (5), an Increment by the Counter's Step of
  // 2, and the Add whose argument is written 4.0 and counts as 4, which makes 16.
  EXPECT_EQ(Get<Counter>("Counter").count, 5 + 5 + 2 + 4);
  // A failing operation is logged and does not stop the run, so the sum alone would not reveal an
  // error on the way.
  EXPECT_EQ(engine().errorCount(), 0) << TraceText();
}

TEST_F(ScenarioStepsTest, AnOperationThatThrowsIsAnEngineErrorNamingTheComponent) {
  // Increment follows Fail in the same frame, so it shows that the exception ends only its own
  // step and not the rest of that frame's steps.
  Play("{\"frame\": 2, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Fail\"}},"
       "{\"frame\": 2, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Increment\"}}",
       2);
  const auto logs = Events("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].dump(),
            R"({"frame":2,"t":0.0333333,"rt":0.0333333,"event":"log","level":"error","text":"Counter: the counter refuses","context":"Counter"})");
  // The 2 comes from the Increment alone, which adds the Counter's Step.
  EXPECT_EQ(Get<Counter>("Counter").count, 2);  // the run went on
}

TEST_F(ScenarioStepsTest, DumpWritesFieldsAndStateByTheirRegisteredNames) {
  Play("{\"frame\": 3, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Add\", \"arg\": 7}},"
       "{\"frame\": 3, \"dump\": \"Counter\"}, {\"frame\": 3, \"dump\": \"Rig/Body\"}",
       3, 0.1);
  const auto lines = Lines(TraceText());
  // The trace opens with a line that no step wrote, and the two dumps follow it. The call adds no
  // line of its own.
  ASSERT_EQ(lines.size(), 3u) << TraceText();
  // The count is already 7 because steps of one frame run in the order listed, the call before the
  // dump. The whole line is compared, so a change in the order of the keys or in the rounding of
  // numbers breaks this test too.
  EXPECT_EQ(lines[1],
            R"({"frame":3,"t":0.3,"rt":0.3,"event":"dump","object":"Counter","transform":{"position":[0,0,0],"rotation":[0,0,0],"scale":[1,1,1]},)"
            R"("components":[{"type":"Counter","enabled":true,"Step":2,"count":7,"ratio":0.333333}]})");
  // A component with nothing registered to show still gives its type and whether it is enabled.
  EXPECT_EQ(lines[2],
            R"({"frame":3,"t":0.3,"rt":0.3,"event":"dump","object":"Rig/Body","transform":{"position":[10,1,0],"rotation":[0,90,0],"scale":[1,1,1]},)"
            R"("components":[{"type":"TestController","enabled":true}]})");
}

TEST_F(ScenarioStepsTest, QuitEndsTheRunAfterItsFrame) {
  // The limit of 100 frames is far off, so only the quit step can end this run at frame 4.
  Play("{\"frame\": 4, \"quit\": true}, {\"frame\": 4, \"dump\": \"Counter\"}, {\"frame\": 5, \"dump\": \"Counter\"}", 100);
  EXPECT_EQ(engine().time().frameCount, 4);
  EXPECT_TRUE(runner().player().scenario().hasQuit());
  const auto lines = Lines(TraceText());
  // The opening line and the quit are all there is. The dump listed after quit in the same frame
  // is not written, so quit also drops the steps behind it, as well as those of later frames.
  ASSERT_EQ(lines.size(), 2u) << TraceText();
  EXPECT_EQ(lines[1], R"({"frame":4,"t":0.0666667,"rt":0.0666667,"event":"quit"})");
}

}  // namespace
}  // namespace headlesstest
