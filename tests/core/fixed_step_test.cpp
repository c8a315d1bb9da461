// The physics steps of a frame: one for each whole step of scaled time, the rest carried to
// the next frame, and never more than the cap however long or fast the frame.
#include "engine/core/FixedSteps.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

struct StepCounter : sd::EngineModule {
  int steps = 0;
  void OnFixedStep(float) override { ++steps; }
};

TEST(FixedSteps, FollowScaledTimeUpToTheCapAFrame) {
  struct Case {
    const char* what;
    double frame;
    float timeScale;
    int steps;
  };
  // The fixtures' physics step is 0.02 s.
  const Case cases[] = {
      {"a short frame owes its time to the next", 0.01, 1, 0},
      {"five steps of time", 0.1, 1, 5},
      {"a slowed frame", 0.1, 0.5f, 2},
      {"a frame as long as the cap", 0.02 * sd::kMostFixedStepsPerFrame, 1, sd::kMostFixedStepsPerFrame},
      {"a stalled frame", 1e6, 1, sd::kMostFixedStepsPerFrame},
      {"a frame at a huge time scale", 1.0 / 60, 1e20f, sd::kMostFixedStepsPerFrame},
  };
  for (const Case& c : cases) {
    sd::Engine engine(FixtureConfig());
    StepCounter& counter = engine.AddModule<StepCounter>();
    engine.SetTimeScale(c.timeScale);
    engine.Frame(c.frame);
    EXPECT_EQ(counter.steps, c.steps) << c.what;
  }
}

TEST(FixedSteps, TimeBeyondTheCapIsDroppedNotOwed) {
  sd::Engine engine(FixtureConfig());
  StepCounter& counter = engine.AddModule<StepCounter>();
  engine.Frame(1e6);
  engine.Frame(0.02);
  EXPECT_EQ(counter.steps, sd::kMostFixedStepsPerFrame + 1);
}

}  // namespace
}  // namespace coretest
