// The banner test (the BannerTest scene): it starts the ads kit, logs a line each frame until
// the kit is initialised, and 2 s of game time later shows a standard banner at the top.
#include <optional>

#include "tests/debug/DebugFixture.h"

namespace debugtest {
namespace {

struct BannerCase {
  const char* label;
  std::optional<int> initFrames;  // none: never
  long long waitingLines;         // within the first 3 s
  std::optional<double> bannerAt;  // scaled time
};

// At 60 frames a second the test starts in frame 1; a kit that takes 30 frames is first seen
// initialised in frame 31, half a second in, and the banner follows 2 s later.
const BannerCase kBannerCases[] = {
    {"WaitsAFrameAtATimeWhileTheKitInitialises", 30, 30, 0.5 + 2},
    {"NoWaitingWhenTheKitIsAlreadyInitialised", 0, 0, 2},
    {"NeverInitialisedWaitsEveryFrameAndShowsNoBanner", std::nullopt, 180, std::nullopt},
};

class BannerTest : public DebugTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, ShowsAStandardBannerAtTheTopTwoSecondsAfterTheKitIsReady) {
  const BannerCase& c = GetParam();
  sd::RunSettings settings = GameSettings("BannerTest");
  settings.services.adsInitFrames = c.initFrames;
  Start(settings);
  RunUntil(3);
  const std::vector<long long> waiting = FramesWhere([](const sd::TraceJson& e) {
    return e["event"] == "log" && e["text"] == "Waiting for Initializing.....";
  });
  EXPECT_EQ(static_cast<long long>(waiting.size()), c.waitingLines);
  for (size_t i = 0; i < waiting.size(); ++i) EXPECT_EQ(waiting[i], waiting[0] + static_cast<long long>(i)) << "one line a frame";

  const std::vector<sd::TraceJson> banners = Events("service", {{"service", "ads"}, {"call", "ShowBanner"}});
  const std::vector<sd::TraceJson> lines = Events("log", {{"text", "Show Banner"}});
  if (!c.bannerAt) {
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(lines.empty());
    return;
  }
  ASSERT_EQ(banners.size(), 1u);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(banners[0]["t"].get<double>(), *c.bannerAt, 1.5 * testsupport::kStep);
  EXPECT_EQ(banners[0]["position"], "top");
  EXPECT_EQ(banners[0]["size"], "standard");
  EXPECT_EQ(lines[0]["frame"], banners[0]["frame"]);
}

INSTANTIATE_TEST_SUITE_P(AdsKit, BannerTest, ::testing::ValuesIn(kBannerCases), [](const auto& param) { return std::string(param.param.label); });

TEST_F(DebugTest, ATimeScaleOfZeroHoldsTheBannersDelay) {
  sd::RunSettings settings = GameSettings("BannerTest");
  settings.services.adsInitFrames = 0;
  Start(settings);
  RunUntil(1);
  engine().SetTimeScale(0);
  RunUntil(4);
  EXPECT_TRUE(Events("log", {{"text", "Show Banner"}}).empty());
  engine().SetTimeScale(1);
  RunUntil(6);
  const std::vector<sd::TraceJson> lines = Events("log", {{"text", "Show Banner"}});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0]["rt"].get<double>(), 5, 1.5 * testsupport::kStep);
}

}  // namespace
}  // namespace debugtest
