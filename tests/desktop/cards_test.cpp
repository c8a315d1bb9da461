// The outside services over the game: the banner strip and the open cards, drawn on top
// of the UI, and the card a click at a point would close.
#include <gtest/gtest.h>

#include "engine/backend/desktop/UiRenderer.h"
#include "engine/services/Services.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// Cards that stay until the player closes them.
sd::DesktopSettings LastingCards() {
  sd::DesktopSettings settings = Settings("Hud", 2);
  settings.run.services.adsCardFrames = 0;
  return settings;
}

void ShowBannerAndDebugWindow(sd::DesktopRunner& runner) {
  sd::AdsKit& ads = runner.engine().module<sd::Services>().ads();
  ads.ShowBanner(sd::BannerPosition::Bottom, sd::BannerSize::Adaptive);
  ads.ShowDebugWindow();
}

TEST(DesktopCards, TheBannerAndTheCardsAreDrawnOverTheUi) {
  const sd::ImageData picture = Picture(LastingCards(), ShowBannerAndDebugWindow);
  // The debug window covers the middle 80% of the screen (x 32 to 288, y 18 to 162).
  EXPECT_NEAR(Brightness(At(picture, 0.15f, 0.2f)), 0.1f, 0.03f) << "the panel";
  EXPECT_LT(At(picture, 0.5f, 0.5f).r + 0.3f, 1.0f) << "the crosshair is under the panel";
  EXPECT_GT(Brightness(At(picture, 0.03f, 0.97f)), 0.7f) << "the banner strip across the bottom";
  EXPECT_LT(Brightness(At(picture, 0.03f, 0.5f)), 0.05f) << "the sky beside the panel";
}

TEST(DesktopCards, AClickFindsTheCardUnderItAndAClosedCardIsGone) {
  sd::DesktopRunner runner(LastingCards());
  runner.Start();
  ShowBannerAndDebugWindow(runner);
  runner.Step();
  const std::vector<sd::OpenCard> open = runner.engine().module<sd::Services>().cards();
  ASSERT_EQ(open.size(), 1u);
  const sd::DesktopCards& cards = runner.ui().cards();
  EXPECT_EQ(cards.CardAt({160, 90}), open[0].id);
  EXPECT_EQ(cards.CardAt({10, 90}), std::nullopt) << "beside the panel";
  EXPECT_EQ(cards.CardAt({10, 175}), std::nullopt) << "the banner is no card";
  ASSERT_TRUE(runner.engine().module<sd::Services>().CloseCard(open[0].id));
  runner.Step();
  EXPECT_EQ(cards.CardAt({160, 90}), std::nullopt);
}

}  // namespace
}  // namespace desktoptest
