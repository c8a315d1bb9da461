// The fade overlay: its three fades, their time kinds through a pause, and the touches it
// blocks from the run's first fade to black on.
#include <gtest/gtest.h>

#include "game/Scripts/Managers/FadeManager.h"
#include "tests/gameflow/FlowRun.h"
#include "tests/gameflow/GameFlowTestComponents.h"

namespace gameflowtest {
namespace {

constexpr double kFrame = FlowRun::kStep;
// Tight, in seconds: a hide that came a whole frame late would fail.
constexpr double kNear = 1e-4;

// Gives the real time of the overlay's latest hide, or -1 when it was not hidden, which matches no
// expected time. It reads "rt" because the tests compare it with realTime().
double HideTime(const FlowRun& run) {
  auto hides = run.Events("active", {{"object", "FadeManager/FadeNoir"}, {"value", false}});
  return hides.empty() ? -1 : hides.back()["rt"].get<double>();
}

TEST(FirstFadeToWhite, DarkGreyForAFifthThenClearsAndHidesAt1point2SecondsOfRealTime) {
  FlowRun run("Services");
  run.Frames(3);
  const double start = run.realTime();
  FadeManager::instance->Start_FirstFadeToWhite();
  const sd::Image& overlay = run.Overlay();
  EXPECT_TRUE(run.OverlayShown());
  EXPECT_FLOAT_EQ(overlay.color.r, 0.01f);
  EXPECT_FLOAT_EQ(overlay.color.g, 0.01f);
  EXPECT_FLOAT_EQ(overlay.color.b, 0.01f);
  EXPECT_FLOAT_EQ(overlay.color.a, 1);

  // One frame on either side of 0.2 seconds pins down the moment at which the alpha begins to
  // fall.
  run.RunUntil(start + 0.2 - kFrame);
  EXPECT_FLOAT_EQ(overlay.color.a, 1);
  run.RunUntil(start + 0.2 + kFrame);
  EXPECT_LT(overlay.color.a, 1);

  // Hidden on real time while the alpha change on game time has a little left to go.
  run.RunUntil(start + 1.2 - kFrame);
  EXPECT_TRUE(run.OverlayShown());
  EXPECT_GT(overlay.color.a, 0);
  EXPECT_LT(overlay.color.a, 0.1f);
  run.RunUntil(start + 1.2);
  EXPECT_FALSE(run.OverlayShown());
  EXPECT_NEAR(HideTime(run), start + 1.2, kNear);
}

TEST(FirstFadeToWhite, APauseHoldsTheAlphaButNotTheHide) {
  FlowRun run("Services");
  run.Frames(1);
  const double start = run.realTime();
  FadeManager::instance->Start_FirstFadeToWhite();
  // 0.2 seconds of full cover and 0.3 of clearing have passed, so the pause catches the alpha
  // partway down.
  run.RunUntil(start + 0.5);
  run.engine().SetTimeScale(0);
  const float held = run.Overlay().color.a;
  EXPECT_GT(held, 0.3f);
  run.RunUntil(start + 1.2 - kFrame);
  EXPECT_FLOAT_EQ(run.Overlay().color.a, held);
  run.RunUntil(start + 1.2);
  EXPECT_FALSE(run.OverlayShown());
  EXPECT_NEAR(HideTime(run), start + 1.2, kNear);
  // The overlay is hidden with its alpha still at the held value: being hidden does not imply
  // being transparent.
  EXPECT_FLOAT_EQ(run.Overlay().color.a, held);
}

TEST(FadeToBlack, ReachesBlackOnUnscaledTimeThroughAPause) {
  FlowRun run("Services");
  run.Frames(1);
  // The scale stays zero for the rest of the test, so whatever moves the alpha must run on
  // unscaled time.
  run.engine().SetTimeScale(0);
  const double start = run.realTime();
  FadeManager::instance->FadeToBlack(2);
  EXPECT_TRUE(run.OverlayShown());
  EXPECT_FLOAT_EQ(run.Overlay().color.a, 0);  // made transparent first, though it was opaque
  // Halfway through the two seconds the alpha must already be above 0.5, so the darkening is
  // quicker at first than a linear one.
  run.RunUntil(start + 1);
  EXPECT_GT(run.Overlay().color.a, 0.5f);
  EXPECT_LT(run.Overlay().color.a, 1);
  run.RunUntil(start + 2);
  EXPECT_FLOAT_EQ(run.Overlay().color.a, 1);
  EXPECT_FLOAT_EQ(run.Overlay().color.r, 0);
  EXPECT_TRUE(run.OverlayShown());
}

TEST(FadeToBlack, WithZeroIsOpaqueInTheSameFrame) {
  FlowRun run("Services");
  run.Frames(1);
  FadeManager::instance->FadeToBlack(0);
  run.Frames(1);
  EXPECT_FLOAT_EQ(run.Overlay().color.a, 1);
  EXPECT_TRUE(run.OverlayShown());
}

TEST(FadeToWhite, OneFrameOfBlackThenClearsOnUnscaledTimeAndHides) {
  FlowRun run("Services");
  run.Frames(1);
  run.engine().SetTimeScale(0);
  // Puts the overlay into full black first, the state that FadeToWhite is expected to begin from.
  FadeManager::instance->FadeToBlack(0);
  run.Frames(2);
  const double start = run.realTime();
  FadeManager::instance->FadeToWhite(1);
  EXPECT_FLOAT_EQ(run.Overlay().color.a, 1);
  EXPECT_FLOAT_EQ(run.Overlay().color.r, 0);
  run.RunUntil(start + 0.5);
  EXPECT_TRUE(run.OverlayShown());
  EXPECT_GT(run.Overlay().color.a, 0);
  EXPECT_LT(run.Overlay().color.a, 0.5f);
  // The 0.1 seconds over the duration leave room for the frame of black before the clearing
  // starts.
  run.RunUntil(start + 1.1);
  EXPECT_FALSE(run.OverlayShown());
  // The change starts one frame after the call and the hide comes as it completes.
  EXPECT_NEAR(HideTime(run), start + kFrame + 1, 1.5 * kFrame);
  EXPECT_FLOAT_EQ(run.Overlay().color.a, 0);
}

TEST(FadeOverlay, BlocksTapsFromTheFirstFadeToBlackOnWhileItIsShown) {
  FlowRun run("Services");
  run.Frames(1);
  const TapCounter& counter = run.Get<TapCounter>("Counter");
  // Compares the counter before and after a tap, so that each check is independent of the taps
  // before it.
  auto tapCounts = [&] {
    const int before = counter.presses;
    run.Tap("Canvas_Test/Button_Counter");
    return counter.presses > before;
  };

  // Before the run's first fade to black, the shown overlay lets taps through.
  ASSERT_TRUE(run.OverlayShown());
  EXPECT_TRUE(tapCounts());
  FadeManager::instance->Start_FirstFadeToWhite();
  run.Frames(3);
  EXPECT_TRUE(tapCounts());
  // Goes past the hide at 1.2 seconds, so the fade to black starts from a hidden overlay.
  run.RunUntil(run.realTime() + 1.3);

  FadeManager::instance->FadeToBlack(0.5);
  // Three frames fall inside the half-second darkening; the further second below takes the run
  // well past its end.
  run.Frames(3);
  EXPECT_FALSE(tapCounts()) << "darkening";
  run.RunUntil(run.realTime() + 1);
  EXPECT_FALSE(tapCounts()) << "black";

  FadeManager::instance->FadeToWhite(0.5);
  run.Frames(10);
  EXPECT_FALSE(tapCounts()) << "clearing";
  // Together with the ten frames above this outlasts the half-second clearing and its one-frame
  // start. The assert makes sure that the next tap meets a hidden overlay.
  run.RunUntil(run.realTime() + 0.5);
  ASSERT_FALSE(run.OverlayShown());
  EXPECT_TRUE(tapCounts()) << "hidden";

  // A later first fade-in blocks too, until its hide.
  FadeManager::instance->Start_FirstFadeToWhite();
  // Taps came through during this same fade at the top of the test; the fade to black in between
  // makes the difference.
  run.Frames(30);
  EXPECT_FALSE(tapCounts()) << "first fade-in after a fade to black";
  run.RunUntil(run.realTime() + 1.2);
  EXPECT_TRUE(tapCounts()) << "hidden again";
}

TEST(FadeManagerFailures, AnUnsetOverlayStopsEachCallWithTheNullReferenceError) {
  FlowRun run("Unset");
  ASSERT_TRUE(FadeManager::instance.alive());
  // One error is already logged before the calls below, which is the base for the counts of 2 that
  // follow.
  EXPECT_NE(run.Errors().at(0).find("FadeManager: NullReferenceException"), std::string::npos) << run.Errors().at(0);
  // Thrown to the caller, this error adds no log line, so the rise from 1 to 2 comes from
  // FadeToWhite alone.
  EXPECT_THROW(FadeManager::instance->FadeToBlack(1), sd::NullReferenceError);
  FadeManager::instance->FadeToWhite(1);  // a sequence: its error is logged and it ends
  EXPECT_EQ(run.Errors().size(), 2u);
  // More frames must not add an error, which shows that the failed sequence is not resumed.
  run.Frames(3);
  EXPECT_EQ(run.Errors().size(), 2u);
}

}  // namespace
}  // namespace gameflowtest
