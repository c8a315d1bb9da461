// How a headless run starts and stops, what its trace holds, and that it repeats exactly.
#include <gtest/gtest.h>

#include "tests/headless/HeadlessFixture.h"

namespace headlesstest {
namespace {

TEST(HeadlessRun, StopsAtTheFirstLimitReached) {
  struct Case {
    std::optional<long long> frames;
    std::optional<double> seconds;
    double step;
    long long lastFrame;
  };
  // Seconds become the first frame that reaches them: 0.25 s in steps of 0.1 needs 2.5 frames and
  // so ends at 3, and 0.001 s still runs one frame. With both limits set the earlier one counts:
  // 100 frames or 0.05 s at 1/60 stops at frame 3.
  const Case cases[] = {
      {10, {}, 1.0 / 60, 10},  {{}, 1.0, 1.0 / 60, 60}, {{}, 0.25, 0.1, 3},   {{}, 0.3, 0.1, 3},
      {5, 1.0, 1.0 / 60, 5},   {100, 0.05, 1.0 / 60, 3}, {{}, 0.001, 0.1, 1},
  };
  for (const Case& c : cases) {
    sd::RunSettings settings = Settings("Steps");
    settings.frames = c.frames;
    settings.seconds = c.seconds;
    settings.step = c.step;
    SceneRun run(settings);
    // A limit given in seconds reports the same end as one given in frames.
    EXPECT_EQ(run.RunToEnd(), sd::RunEnd::FrameLimit);
    EXPECT_EQ(run.frame(), c.lastFrame) << c.frames.value_or(0) << " frames, " << c.seconds.value_or(0) << " s";
    // Real time is the frame count times the step, so it may pass the limit asked for: the 0.25 s
    // case ends at 0.3 s.
    EXPECT_NEAR(run.engine().time().realtimeSinceStartup, c.lastFrame * c.step, 1e-9);
  }
}

TEST(HeadlessRun, EndsWhenTheGameQuitsWithAQuitEvent) {
  sd::RunSettings settings = Settings("Quits");
  // Only a backstop: the scene quits in frame 5, and 5 / 60 gives the 0.0833333 in the trace.
  settings.frames = 100;
  SceneRun run(settings);
  EXPECT_EQ(run.RunToEnd(), sd::RunEnd::Quit);
  EXPECT_EQ(run.frame(), 5);
  EXPECT_EQ(run.TraceText(),
            "{\"frame\":0,\"t\":0,\"rt\":0,\"event\":\"scene\",\"name\":\"Quits\"}\n"
            "{\"frame\":5,\"t\":0.0833333,\"rt\":0.0833333,\"event\":\"quit\"}\n");
  EXPECT_EQ(run.RunToEnd(), sd::RunEnd::Quit);  // over; no second quit event
  EXPECT_EQ(Lines(run.TraceText()).size(), 2u);
}

TEST(HeadlessRun, TheTraceIsOnBeforeTheFirstSceneLoads) {
  sd::RunSettings settings = Settings("Steps");
  settings.frames = 1;
  SceneRun run(settings);
  run.RunToEnd();
  // The scene event carries frame 0, so it was written before the first frame ran.
  EXPECT_EQ(run.TraceText(), "{\"frame\":0,\"t\":0,\"rt\":0,\"event\":\"scene\",\"name\":\"Steps\"}\n");
}

TEST(HeadlessRun, AMissingFirstSceneListsTheScenesThereAre) {
  sd::RunSettings settings = Settings("StartScreen");
  // Built without settings so that the load, and its error, happen in Start inside the try block.
  SceneRun run;
  try {
    run.Start(settings);
    ADD_FAILURE() << "a missing scene loaded";
  } catch (const sd::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("no scene \"StartScreen\""), std::string::npos) << e.what();
    // The message lists the fixture project's scenes by name, so a new scene that sorts among
    // these has to be added here.
    EXPECT_NE(std::string(e.what()).find("the scenes are: Noise, Other, Plain, Quits, Steps"), std::string::npos) << e.what();
  }
}

// Random draws, a sequence on scaled time, time scale changes and calls.
std::string NoiseTrace(uint64_t seed) {
  sd::RunSettings settings = Settings("Noise");
  settings.engine.seed = seed;
  settings.seconds = 3;
  // The two steps at 1.2 run in file order, so the dump comes after the Add. The scale changes
  // give about 0.5 + 1.5 * 0.3 + 1 * 1.7 = 2.65 s of game time in 3 s of real time, which shifts
  // the sequence's ticks against the frames.
  SceneRun run(settings, Steps("{\"at\": 0.5, \"timescale\": 0.3},"
                                            "{\"at\": 1.2, \"call\": {\"object\": \"Counter\", \"component\": \"Counter\", \"op\": \"Add\", \"arg\": 3}},"
                                            "{\"at\": 1.2, \"dump\": \"Counter\"},"
                                            "{\"at\": 2, \"timescale\": 1.7}, {\"at\": 2.9, \"dump\": \"Noise\"}"));
  run.RunToEnd();
  return run.TraceText();
}

TEST(HeadlessRun, TheSameSeedAndScenarioGiveTheSameTraceByteForByte) {
  const std::string first = NoiseTrace(42);
  EXPECT_EQ(first, NoiseTrace(42));
  // Two traces with nothing random in them would match as well, so the comparison counts only if
  // the log entries are there.
  EXPECT_GT(Events(first, "log").size(), 20u) << first;  // the draws and ticks are in it
  EXPECT_EQ(Events(first, "dump").size(), 2u);
  // Another seed has to change the trace, which shows that the draws really depend on it.
  EXPECT_NE(first, NoiseTrace(43));
}

}  // namespace
}  // namespace headlesstest
