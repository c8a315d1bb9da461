/*
 * Drives the ads service frame by frame and checks when its initialisation ends, when its cards
 * open and close, and which banner stands. Each test sets the delays in the service options,
 * starts an engine with them, makes calls and then steps frames, since most results arrive on a
 * later frame. The traced calls are compared too, which makes even a query such as IsInitialized
 * part of the expected record.
 */
#include "tests/services/ServicesFixture.h"

namespace servicestest {
namespace {

using sd::ServiceCard;

class AdsTest : public ServicesTest {};

TEST_F(AdsTest, InitialisesAfterTheSetFramesCountedFromTheRequest) {
  struct Case {
    // Empty means that initialisation never ends.
    std::optional<int> frames;
    int askAtFrame;
  };
  // The case of 3 frames asked at frame 5 tells the two ways of counting apart: counted from the
  // engine's start, the wait would already be over when the request is made.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{3, 0}, Case{3, 5}, Case{std::nullopt, 0}}) {
    SCOPED_TRACE(c.frames ? std::to_string(*c.frames) + " frames, asked at frame " + std::to_string(c.askAtFrame) : "never");
    sd::ServiceOptions options;
    options.adsInitFrames = c.frames;
    Start(options);
    Frames(c.askAtFrame);
    sd::AdsKit& ads = services->ads();
    ads.Initialize();
    // An empty optional compares unequal to 0, so the case that never ends expects false here as
    // well.
    EXPECT_EQ(ads.IsInitialized(), c.frames == 0) << "only 0 frames initialises inside the call";
    for (int i = 1; i <= 120; ++i) {
      Frames(1);
      // With 3 frames this expects false at 1 and 2, then true up to 120, so the state must also
      // hold once reached.
      const bool expected = c.frames && i >= *c.frames;
      ASSERT_EQ(ads.IsInitialized(), expected) << "frame " << i << " after the request";
    }
  }
}

TEST_F(AdsTest, AskingAgainWhileInitialisingDoesNotPutTheEndOff) {
  sd::ServiceOptions options;
  options.adsInitFrames = 3;
  Start(options);
  sd::AdsKit& ads = services->ads();
  ads.Initialize();
  Frames(2);
  ads.Initialize();
  // Frame 3 since the first request. Had the second request restarted the count, two more frames
  // would be needed.
  Frames(1);
  EXPECT_TRUE(ads.IsInitialized());
  // Two requests give a single completion; the last entry comes from the check just above.
  EXPECT_EQ(ServiceCalls("ads"), (std::vector<std::string>{"Initialize", "Initialize", "Initialized", "IsInitialized"}));
}

TEST_F(AdsTest, InterstitialShowsOnlyWhenReady) {
  for (auto supply : {sd::InterstitialSupply::Ready, sd::InterstitialSupply::NotReady}) {
    const bool ready = supply == sd::InterstitialSupply::Ready;
    SCOPED_TRACE(ready ? "ready" : "not ready");
    sd::ServiceOptions options;
    options.interstitial = supply;
    options.adsCardFrames = 2;
    Start(options);
    sd::AdsKit& ads = services->ads();
    EXPECT_EQ(ads.IsInterstitialReady(), ready);
    ads.ShowInterstitial();
    EXPECT_EQ(OpenKinds(), ready ? std::vector<ServiceCard>{ServiceCard::Interstitial} : std::vector<ServiceCard>{});
    Frames(1);
    EXPECT_EQ(services->cards().size(), ready ? 1u : 0u) << "open for its two frames";
    Frames(1);
    EXPECT_TRUE(services->cards().empty());
    // Entry 0 is the readiness query. A refused show is traced too, with shown false.
    EXPECT_EQ(ServiceEvents("ads")[1], (sd::Json{{"service", "ads"}, {"call", "ShowInterstitial"}, {"shown", ready}}));
  }
}

TEST_F(AdsTest, ConsentPopupClosesOnALaterFrameByItselfOrWhenThePlayerClosesIt) {
  struct Case {
    // With 0 the card does not close by itself and waits for the player.
    int cardFrames;
    int playerClosesAt;  // 0: the player does nothing
    long long closedAt;
  };
  // In the third case the player closes at frame 2, so the callback comes at 3, and the card's own
  // time of 4 must not bring a second one. In the last, closing at 5 answers at 6.
  for (const Case& c : {Case{1, 0, 1}, Case{4, 0, 4}, Case{4, 2, 3}, Case{0, 5, 6}}) {
    SCOPED_TRACE("card frames " + std::to_string(c.cardFrames) + ", player closes at " + std::to_string(c.playerClosesAt));
    sd::ServiceOptions options;
    options.adsCardFrames = c.cardFrames;
    Start(options);
    long long closedAt = -1;
    int closings = 0;
    services->ads().ShowConsentPopup([&] {
      closedAt = frame();
      ++closings;
    });
    EXPECT_EQ(closings, 0) << "never inside the call that showed it";
    ASSERT_EQ(OpenKinds(), std::vector<ServiceCard>{ServiceCard::ConsentPopup});
    // Ten frames run past the latest expected closing, 6, so a repeated callback would be counted.
    for (int i = 1; i <= 10; ++i) {
      Frames(1);
      if (i == c.playerClosesAt) {
        EXPECT_TRUE(services->CloseCard(services->cards().at(0).id));
        EXPECT_EQ(closings, 0) << "the closing waits for the next frame";
        EXPECT_TRUE(services->cards().empty());
      }
    }
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(closedAt, c.closedAt);
  }
}

TEST_F(AdsTest, ClosingACardTwiceOrAnUnknownCardIsRefused) {
  sd::ServiceOptions options;
  options.adsCardFrames = 0;
  Start(options);
  services->ads().ShowDebugWindow();
  // The id is copied because the card leaves the list when it is closed.
  const int id = services->cards().at(0).id;
  EXPECT_TRUE(services->CloseCard(id));
  EXPECT_FALSE(services->CloseCard(id));
  EXPECT_FALSE(services->CloseCard(id + 1));
  Frames(2);
  // Three attempts to close leave just one closing in the trace.
  EXPECT_EQ(ServiceCalls("ads"), (std::vector<std::string>{"ShowDebugWindow", "DebugWindowClosed"}));
}

TEST_F(AdsTest, ABannerReplacesTheOneBefore) {
  Start();
  sd::AdsKit& ads = services->ads();
  EXPECT_FALSE(ads.banner());
  ads.ShowBanner(sd::BannerPosition::Top, sd::BannerSize::Adaptive);
  ads.ShowBanner(sd::BannerPosition::Bottom, sd::BannerSize::Standard);
  ASSERT_TRUE(ads.banner());
  EXPECT_EQ(ads.banner()->position, sd::BannerPosition::Bottom);
  EXPECT_EQ(ads.banner()->size, sd::BannerSize::Standard);
  // The replaced banner keeps its own entry, and reading banner() beforehand adds none.
  EXPECT_EQ(ServiceEvents("ads")[0],
            (sd::Json{{"service", "ads"}, {"call", "ShowBanner"}, {"position", "top"}, {"size", "adaptive"}}));
}

}  // namespace
}  // namespace servicestest
