/*
 * Works out where the services' banner and open cards lie on the UI's screen, and which card a
 * point hits. Panels builds the list afresh from the services on each call, and both lookups
 * search that same list, so hits agree with the panels as listed.
 */
#include "engine/backend/desktop/DesktopCards.h"

#include <algorithm>

#include "engine/services/Services.h"
#include "engine/ui/UiModule.h"

namespace sd {

namespace {

constexpr Vec2 kStandardBanner{320, 50};  // pixels; an adaptive banner is as wide as the screen
constexpr Color kCardColor{0.1f, 0.1f, 0.12f, 0.95f};
constexpr Color kBannerColor{0.85f, 0.85f, 0.8f, 1};

// A panel of `fraction` of the screen, centred.
ScreenRect Centred(Vec2 screen, Vec2 fraction) {
  // On a 1000 by 500 screen, a fraction of 0.5 by 0.4 gives a 500 by 200 panel from (250, 150) to
  // (750, 350).
  const Vec2 size = screen * fraction;
  return {(screen - size) * 0.5f, (screen + size) * 0.5f};
}

CardPanel PanelOf(const OpenCard& card, Vec2 screen) {
  switch (card.kind) {
    case ServiceCard::Interstitial:
      return {card.id, {{0, 0}, screen}, kCardColor, "Advertisement\n(click to close)"};
    case ServiceCard::ConsentPopup:
      return {card.id, Centred(screen, {0.7f, 0.6f}), kCardColor, "Ads consent\n(click to close)"};
    case ServiceCard::DebugWindow:
      return {card.id, Centred(screen, {0.8f, 0.8f}), kCardColor, "Ads debug window\n(click to close)"};
    case ServiceCard::ConsentForm:
      return {card.id, Centred(screen, {0.7f, 0.6f}), kCardColor, "Consent form\n(click to close)"};
    case ServiceCard::ReviewPrompt:
      // Leaves the switch for the return below, which also serves a kind not listed here.
      break;
  }
  return {card.id, Centred(screen, {0.5f, 0.4f}), kCardColor, "Rate this game\n(click to close)"};
}

}  // namespace

std::vector<CardPanel> DesktopCards::Panels() const {
  std::vector<CardPanel> panels;
  Services& services = engine_.module<Services>();
  const Vec2 screen = engine_.module<UiModule>().screenSize();
  if (const std::optional<Banner>& banner = services.ads().banner()) {
    // A standard banner shrinks to a narrower screen: 320 wide on a 1000-pixel screen, from x 340
    // to 660, but 200 wide on a 200-pixel one.
    const Vec2 size{banner->size == BannerSize::Adaptive ? screen.x : std::min(kStandardBanner.x, screen.x),
                    kStandardBanner.y};
    const float top = banner->position == BannerPosition::Top ? 0 : screen.y - size.y;
    const Vec2 min{(screen.x - size.x) * 0.5f, top};
    panels.push_back({std::nullopt, {min, min + size}, kBannerColor, "Banner ad"});
  }
  for (const OpenCard& card : services.cards()) panels.push_back(PanelOf(card, screen));
  return panels;
}

std::optional<int> DesktopCards::CardAt(Vec2 position) const {
  const std::vector<CardPanel> panels = Panels();
  // Panels lists the newest card last, so searching backwards finds the topmost first. The banner
  // has no card id and is passed over.
  for (auto it = panels.rbegin(); it != panels.rend(); ++it)
    if (it->card && it->rect.Contains(position)) return it->card;
  return std::nullopt;
}

// The exact comparison with the screen works because the interstitial's panel is built from the
// same screenSize, with no arithmetic in between.
std::optional<int> DesktopCards::FullScreenCard() const {
  const Vec2 screen = engine_.module<UiModule>().screenSize();
  const std::vector<CardPanel> panels = Panels();
  for (auto it = panels.rbegin(); it != panels.rend(); ++it)
    if (it->card && it->rect.min == Vec2(0, 0) && it->rect.max == screen) return it->card;
  return std::nullopt;
}

}  // namespace sd
