// Interstitial pacing on scaled time: a 100-s cycle tested before the frame's time is
// counted, the pause flag raised once a cycle has counted more than 20 s.
#include "game/Scripts/Managers/GameManager.h"
#include "tests/gameflow/FlowFixture.h"

namespace gameflowtest {
namespace {

// Quarter-second frames: sums of them are exact, so a count lands on 20 and 100 exactly.
constexpr double kQuarter = 0.25;

struct Pacing {
  const char* name;
  sd::InterstitialSupply supply;
  int pausedFrames;  // frames at time scale 0, early in the first cycle
  std::vector<long long> shownAfterControl;  // frames after the player got control
  std::vector<long long> checkedAfterControl;
};
void PrintTo(const Pacing& c, std::ostream* os) { *os << c.name; }

class InterstitialTest : public FlowTest, public ::testing::WithParamInterface<Pacing> {};

TEST_P(InterstitialTest, ShowsAtEachCycleEndAndRaisesThePauseFlagPastTwentySeconds) {
  const Pacing& p = GetParam();
  sd::RunSettings settings = Settings("Game", kGame);
  settings.step = kQuarter;
  settings.services.interstitial = p.supply;
  Start(std::move(settings));

  // Frame by frame: the pause flag and whether the player has control yet.
  long long control = -1;
  std::vector<std::pair<long long, bool>> flag;
  while (control < 0 || frame() < control + 900) {
    if (control >= 0 && frame() == control + 100) engine().SetTimeScale(p.pausedFrames ? 0.0f : 1.0f);
    if (control >= 0 && frame() == control + 100 + p.pausedFrames) engine().SetTimeScale(1);
    Frame();
    if (control < 0 && Object("Canvas_Pause/Button_Pause").activeSelf()) control = frame();
    flag.emplace_back(frame(), GameManager::instance->Get_Admob_CanShowInterstitial_Pause());
  }

  auto after = [&](const std::vector<long long>& frames) {
    std::vector<long long> out;
    for (long long f : frames) out.push_back(f - control);
    return out;
  };
  EXPECT_EQ(after(FramesWhere([](auto& e) { return e["event"] == "service" && e["call"] == "IsInterstitialReady"; })),
            p.checkedAfterControl);
  EXPECT_EQ(after(FramesWhere([](auto& e) { return e["event"] == "service" && e["call"] == "ShowInterstitial"; })),
            p.shownAfterControl);

  // Down from each showing until the frame whose count passes 20 s: 80 quarter-second
  // frames later, since the showing frame already counts its own time and a count of
  // exactly 20 (the 79th) is not enough.
  for (auto [f, up] : flag) {
    bool expected = true;
    for (long long shown : p.shownAfterControl)
      if (f - control >= shown && f - control < shown + 80) expected = false;
    EXPECT_EQ(up, expected) << "frame " << f << " (" << f - control << " after control)";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Supplies, InterstitialTest,
    ::testing::Values(
        // The frame of control counts, so 400 frames bring the count to 100 s; the frame
        // after shows the interstitial, and the new cycle counts that frame at once.
        Pacing{"Ready", sd::InterstitialSupply::Ready, 0, {400, 800}, {400, 800}},
        // Skipped, not retried; the flag never goes down.
        Pacing{"NotReady", sd::InterstitialSupply::NotReady, 0, {}, {400, 800}},
        // Paused frames do not count.
        Pacing{"PausedFortyFrames", sd::InterstitialSupply::Ready, 40, {440, 840}, {440, 840}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FlowTest, ThePauseMenuMayRaiseTheFlagAgainRightAfterAShowing) {
  sd::RunSettings settings = Settings("Game", kGame);
  settings.step = kQuarter;
  Start(std::move(settings));
  while (ServiceCalls("ads").empty() || ServiceCalls("ads").back() != "ShowInterstitial") Frame();
  EXPECT_FALSE(GameManager::instance->Get_Admob_CanShowInterstitial_Pause());
  GameManager::instance->SetAdmob_CanShowInterstitial_Pause_ToTrue();
  Frame();
  EXPECT_TRUE(GameManager::instance->Get_Admob_CanShowInterstitial_Pause());
}

}  // namespace
}  // namespace gameflowtest
