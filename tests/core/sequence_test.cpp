/*
 * Tests coroutine sequences started on a component, by stepping the engine a known number of
 * frames and reading counters or journal lines that the sequences leave behind. The fixture loads
 * the Order scene and uses the Probe on object B as the owner. Most timing checks use 0.1 s
 * frames, so a wait ends in the first frame whose accumulated time reaches its length.
 */
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;
constexpr double kStep = 0.1;

// Finishes without suspending; the co_return is what makes this function a coroutine.
sd::Sequence Note(std::string text) {
  Journal().push_back(text);
  co_return;
}

// Each counter rises just after its wait ends, so together they show how far the sequence got. The
// pointed-to integers must outlive the sequence.
sd::Sequence Waits(int* scaled, int* real, int* frames) {
  co_await sd::WaitForFrame();
  ++*frames;
  co_await sd::WaitForRealSeconds(0.25);
  ++*real;
  co_await sd::WaitForSeconds(0.25);
  ++*scaled;
}

class SequenceTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine().LoadSceneNow("Order");
    owner = engine().Find("B")->GetComponent<Probe>();
  }
  Probe* owner = nullptr;
};

TEST_F(SequenceTest, AtTimeScaleZeroScaledWaitsHoldWhileRealAndFrameWaitsGoOn) {
  int scaled = 0, real = 0, frames = 0;
  engine().SetTimeScale(0);
  sd::SequenceHandle h = owner->StartSequence(Waits(&scaled, &real, &frames));
  Frames(1, kStep);
  EXPECT_EQ(frames, 1);
  // The real wait of 0.25 s needs three frames: 0.1 and 0.2 fall short, 0.3 passes it. The scaled
  // wait then begins while the time scale is still 0.
  Frames(3, kStep);
  EXPECT_EQ(real, 1) << "0.3 s of real time passed";
  Frames(20, kStep);
  EXPECT_EQ(scaled, 0) << "no game time passed";
  EXPECT_TRUE(h.running());
  engine().SetTimeScale(1);
  // The 20 held frames counted for nothing: two frames give 0.2 s of game time, still under 0.25,
  // and the third ends the wait.
  Frames(2, kStep);
  EXPECT_EQ(scaled, 0);
  Frames(1, kStep);
  EXPECT_EQ(scaled, 1);
  EXPECT_FALSE(h.running());
}

TEST_F(SequenceTest, ASequenceRunsAtOnceUpToItsFirstWait) {
  int scaled = 0, real = 0, frames = 0;
  owner->StartSequence(Waits(&scaled, &real, &frames));
  EXPECT_EQ(frames, 0);
  Frames(1, kStep);
  EXPECT_EQ(frames, 1) << "one frame later";
}

sd::Sequence Inner(int* steps) {
  Journal().push_back("inner begins");
  co_await sd::WaitForSeconds(0.2);
  ++*steps;
  Journal().push_back("inner ends");
}

sd::Sequence Outer(int* steps) {
  Journal().push_back("outer begins");
  co_await Inner(steps);
  Journal().push_back("outer resumes");
  co_await Note("nested without a wait");
  co_await sd::WaitForFrame();
  Journal().push_back("outer ends");
}

TEST_F(SequenceTest, ANestedSequenceRunsAsAStepAndTheOuterWaitsForItsEnd) {
  int steps = 0;
  Journal().clear();
  sd::SequenceHandle h = owner->StartSequence(Outer(&steps));
  EXPECT_EQ(Journal(), (Lines{"outer begins", "inner begins"}));
  // The inner wait is 0.2 s, so one frame is too short and the second ends it. The outer sequence
  // resumes in that same frame, passes the nested call that never waits, and stops at its own
  // frame wait until the third.
  Frames(1, kStep);
  EXPECT_EQ(steps, 0);
  Frames(1, kStep);
  EXPECT_EQ(JournalWith("outer"), (Lines{"outer begins", "outer resumes"}));
  EXPECT_EQ(steps, 1);
  Frames(1, kStep);
  EXPECT_FALSE(h.running());
  EXPECT_EQ(Journal().back(), "outer ends");
}

sd::Sequence Forever(int* ticks) {
  for (;;) {
    co_await sd::WaitForFrame();
    ++*ticks;
  }
}

TEST_F(SequenceTest, ASequenceEndsWithItsObject) {
  int ticks = 0;
  sd::SequenceHandle h = owner->StartSequence(Forever(&ticks));
  Frames(3);
  EXPECT_EQ(ticks, 3);
  engine().Destroy(owner->gameObject());
  Frames(1);
  EXPECT_FALSE(h.running());
  // The count is taken after the frame that destroys the object, so a last tick within that frame
  // would be allowed; later ones are not.
  const int atDestroy = ticks;
  Frames(3);
  EXPECT_EQ(ticks, atDestroy);
}

TEST_F(SequenceTest, StartingASequenceNeverStopsAnother) {
  int a = 0, b = 0;
  sd::SequenceHandle first = owner->StartSequence(Forever(&a));
  sd::SequenceHandle second = owner->StartSequence(Forever(&b));
  Frames(2);
  EXPECT_TRUE(first.running() && second.running());
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
}

sd::Sequence FailsLater(int* before) {
  co_await sd::WaitForFrame();
  ++*before;
  throw std::runtime_error("step failed");
}

sd::Sequence AwaitsFailure(int* before, int* after) {
  // The exception leaves the inner sequence through this co_await, so the increment below is never
  // reached.
  co_await FailsLater(before);
  ++*after;
}

TEST_F(SequenceTest, AThrowingStepEndsItsSequenceWithAnErrorLine) {
  int before = 0, after = 0;
  sd::SequenceHandle h = owner->StartSequence(AwaitsFailure(&before, &after));
  Frames(2);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 0) << "the outer sequence ends too";
  EXPECT_FALSE(h.running());
  // One failure passing through two nested sequences is counted once.
  EXPECT_EQ(engine().errorCount(), 1);
  EXPECT_NE(TraceText().find(R"("text":"Probe: step failed","context":"B")"), std::string::npos);
}

TEST_F(SequenceTest, WaitUntilResumesInTheFrameItsConditionHolds) {
  bool open = false;
  int done = 0;
  // The pointers are parameters, not captures, because a coroutine copies its parameters into its
  // own frame, while captures stay in the lambda object and are lost with it.
  auto body = [](bool* flag, int* out) -> sd::Sequence {
    co_await sd::WaitUntil([flag] { return *flag; });
    ++*out;
  };
  owner->StartSequence(body(&open, &done));
  Frames(3);
  EXPECT_EQ(done, 0);
  open = true;
  Frames(1);
  EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, ADelayedCallRunsOnScaledTime) {
  Journal().clear();
  owner->Invoke("Ping", 0.5f);
  engine().SetTimeScale(0);
  // Ten frames make 1 s of real time, twice the delay, yet none of it counts. Afterwards four
  // frames reach 0.4 s and the fifth reaches 0.5.
  Frames(10, kStep);
  EXPECT_TRUE(JournalWith("Ping").empty());
  engine().SetTimeScale(1);
  Frames(4, kStep);
  EXPECT_TRUE(JournalWith("Ping").empty());
  Frames(1, kStep);
  EXPECT_EQ(JournalWith("Ping"), (Lines{"Ping B"}));
}

}  // namespace
}  // namespace coretest
