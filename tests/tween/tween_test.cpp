/*
 * Checks how tweens live and interact: which clock they follow, when they take their start value,
 * who writes last on a shared value, and what ends them. The tests step the engine by hand in
 * frames of 0.125 s, so a tween of one second takes eight, and read plain local variables that the
 * tweens write through references. Handles are used after their tween has gone as well, and must
 * then do nothing.
 */
#include <gtest/gtest.h>

#include "TweenTestEngine.h"
#include "engine/core/Reflection.h"

namespace sd::test {

// A component to own tweens in tests.
class TweenOwner : public Component {
  SD_COMPONENT(TweenOwner)
};
void TweenOwner::Reflect(TypeBuilder<TweenOwner>&) {}
SD_REGISTER_COMPONENT(TweenOwner)

namespace {

TEST_F(TweenTest, ScaledTweenHoldsAtTimeScaleZeroWhileUnscaledGoesOn) {
  float scaled = 0, unscaled = 0;
  FloatTo(scaled, 1, 1).SetEase(Ease::Linear);
  FloatTo(unscaled, 1, 1).SetEase(Ease::Linear).SetUnscaledTime();
  Step(2);
  engine_.SetTimeScale(0);
  // These two frames add 0.25 s to the unscaled tween and nothing to the scaled one, which
  // therefore stays a quarter of a second behind for the rest of the test.
  Step(2);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  engine_.SetTimeScale(1);
  Step(2);
  EXPECT_FLOAT_EQ(scaled, 0.5f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, PausedKeptTweenRestartedPlaysAgainFromTheStartItFirstPlayedFrom) {
  float value = 0;
  Tween tween = FloatTo(value, 10, 1).SetEase(Ease::Linear).SetAutoKill(false).Pause();
  Step(4);
  EXPECT_EQ(value, 0) << "a paused tween does not move";

  // The tween was paused before it played, so it has taken no start yet. Restart takes this 2, and
  // halfway to 10 the value is 2 + 8 x 0.5 = 6.
  value = 2;
  tween.Restart();
  EXPECT_EQ(value, 2);
  Step(4);
  EXPECT_FLOAT_EQ(value, 6);
  Step(4);
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(tween.active()) << "kept after completion";
  EXPECT_TRUE(tween.completed());

  // By now the start is fixed at 2. The 7 must not replace it, or the second play would pass 8.5
  // at its half instead of 6.
  value = 7;
  tween.Restart();
  EXPECT_EQ(value, 2) << "the restart puts the value back at the start at once";
  Step(4);
  EXPECT_FLOAT_EQ(value, 6);
  Step(4);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, RestartDuringPlayRewindsWithoutADuplicate) {
  float value = 0;
  Tween tween = FloatTo(value, 8, 1).SetEase(Ease::Linear).SetAutoKill(false);
  Step(4);
  tween.Restart();
  EXPECT_EQ(value, 0);
  // Two steps after the rewind give 8 x 0.25 = 2. The first play, had it gone on, would have
  // written 6 here.
  Step(2);
  EXPECT_FLOAT_EQ(value, 2);
}

TEST_F(TweenTest, TwoTweensOnOneValueBothWriteUntilEachEnds) {
  float value = 0;
  int writesA = 0, writesB = 0;
  TweenFloat({}, [&] { return value; }, [&](float v) { value = v, ++writesA; }, 10, 1).SetEase(Ease::Linear);
  Step(4);
  // In the fifth frame the first tween writes 10 x 5/8 = 6.25, and the second reads that as its
  // start. Four frames bring the second halfway from 6.25 to -10, which is -1.875.
  TweenFloat({}, [&] { return value; }, [&](float v) { value = v, ++writesB; }, -10, 1).SetEase(Ease::Linear);
  Step(4);
  EXPECT_EQ(writesA, 8) << "the first runs to its own end";
  EXPECT_EQ(writesB, 4);
  // The second took its start (6.25) just after the first wrote in its first frame.
  EXPECT_FLOAT_EQ(value, 6.25f + (-10 - 6.25f) * 0.5f) << "the newer writes last";
  Step(8);
  EXPECT_EQ(writesA, 8);
  EXPECT_EQ(writesB, 8);
  EXPECT_EQ(value, -10) << "the later request's end holds once both have ended";
}

TEST_F(TweenTest, TheNewerWritesLastEvenWhenItReusesAnOlderSlot) {
  float scratch = 0, value = 0;
  FloatTo(scratch, 1, 0.125f);  // ends at once and frees its slot
  FloatTo(value, 10, 10);
  Step(1);
  // Starting and ending at -10 makes its every write exactly -10, so the check below depends only
  // on which tween writes last. Updating in slot order would let the older tween overwrite it.
  FloatTo(value, -10, 10).SetEase(Ease::Linear).SetFrom(-10);
  Step(1);
  EXPECT_EQ(value, -10);
}

TEST_F(TweenTest, CompletionFiresOncePerPlay) {
  float value = 0;
  int completions = 0;
  Tween kept = FloatTo(value, 1, 0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
  // Ten steps run well past the 0.5 s duration, so a callback repeated on later frames would show
  // in the count.
  Step(10);
  EXPECT_EQ(completions, 1);
  kept.Restart();
  Step(10);
  EXPECT_EQ(completions, 2);

  int freed = 0;
  Tween once = FloatTo(value, 1, 0.5f).OnComplete([&] { ++freed; });
  Step(10);
  EXPECT_EQ(freed, 1);
  EXPECT_FALSE(once.active()) << "freed when it completes";
  // A freed tween cannot be brought back through its handle, unlike the kept one above.
  once.Restart();
  Step(10);
  EXPECT_EQ(freed, 1);
}

TEST_F(TweenTest, DelayWaitsAndTakesTheStartWhenItEnds) {
  float value = 0;
  int completions = 0;
  FloatTo(value, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
  Step(3);
  EXPECT_EQ(value, 0);
  value = 2;
  // The delay takes four steps and ends in the next one. The step after it covers a quarter of the
  // 0.5 s duration, giving 2 + 8 x 0.25 = 4.
  Step(2);
  EXPECT_FLOAT_EQ(value, 2 + 8 * 0.25f) << "started from the value it had when the delay ended";
  Step(3);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroDurationSetsTheEndAtOnceAndCompletes) {
  float value = 0;
  int completions = 0;
  FloatTo(value, 5, 0).OnComplete([&] { ++completions; });
  Step(1);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithItsTargetsObject) {
  GameObject& object = engine_.CreateObject("Window");
  float value = 0;
  int writes = 0;
  Tween tween = TweenFloat(object.life(), [&] { return value; }, [&](float v) { value = v, ++writes; }, 1, 1)
                    .SetAutoKill(false);
  Tween scale = TweenScale(object.transform(), {2, 2, 2}, 1);
  // Five of the eight frames these tweens need are run, so it is the object's end that stops them
  // and not completion.
  Step(1);
  EXPECT_EQ(writes, 1);
  engine_.Destroy(object);
  Step(1);  // the destroy takes effect at the end of this frame
  Step(3);
  EXPECT_EQ(writes, 2);
  EXPECT_FALSE(tween.active());
  EXPECT_FALSE(scale.active());
  tween.Restart();  // must not write through a dead target
  EXPECT_EQ(writes, 2);
}

TEST_F(TweenTest, EndsWithTheComponentItIsLinkedTo) {
  GameObject& object = engine_.CreateObject("Manager");
  auto& owner = object.AddComponent<TweenOwner>();
  float value = 0;
  int completions = 0;
  Tween tween = FloatTo(value, 1, 1).SetLink(owner).OnComplete([&] { ++completions; });
  Step(1);
  engine_.Destroy(owner);
  // Ten steps pass the point where the tween would have completed, so a count of 0 shows that the
  // link ended it.
  Step(10);
  EXPECT_FALSE(tween.active());
  EXPECT_EQ(completions, 0) << "a dead owner's callback never runs";
}

TEST_F(TweenTest, AFailingSetterIsLoggedAndEndsOnlyItsTween) {
  GameObject& object = engine_.CreateObject("Manager");
  auto& owner = object.AddComponent<TweenOwner>();
  Ref<GameObject> gone;  // never set: using it is the engine's null-reference error
  Tween broken = TweenFloat({}, [] { return 0.0f; }, [gone](float) { (void)gone->name(); }, 1, 1).SetLink(owner);
  float value = 0;
  Tween healthy = FloatTo(value, 1, 1);
  // The second frame matters: the broken tween must have ended at its first error, or the count
  // would reach 2.
  Step(2);
  EXPECT_EQ(engine_.errorCount(), 1);
  EXPECT_FALSE(broken.active());
  EXPECT_TRUE(healthy.active());
  EXPECT_GT(value, 0);
}

TEST_F(TweenTest, AFreedTweensHandleDoesNotReachTheTweenThatReusesItsSlot) {
  float a = 0, b = 0;
  Tween first = FloatTo(a, 1, 0.125f);
  Step(1);
  ASSERT_FALSE(first.active());
  Tween second = FloatTo(b, 1, 1).SetAutoKill(false);
  // Both calls go through the old handle. If it still reached the slot, the first would end the
  // new tween and the second would halt it.
  first.Kill();
  first.Pause();
  Step(1);
  EXPECT_TRUE(second.playing());
  EXPECT_GT(b, 0);
}

TEST_F(TweenTest, ATweenMadeInACompletionCallbackStartsNextFrame) {
  float value = 0;
  int chained = 0;
  FloatTo(value, 1, 0.125f).OnComplete([&] {
    FloatTo(value, 3, 0.25f).SetEase(Ease::Linear).SetFrom(1).OnComplete([&] { ++chained; });
  });
  // The callback runs within this frame, and the value stays at 1 because the new tween gets its
  // first update in the next one. Its 0.25 s then take two frames, passing 1 + 2 x 0.5 = 2.
  Step(1);
  EXPECT_EQ(value, 1);
  Step(1);
  EXPECT_FLOAT_EQ(value, 2);
  Step(1);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(chained, 1);
}

}  // namespace
}  // namespace sd::test
