#pragma once
// What the outside services show over the game, as the desktop draws it: the ads kit's
// banner as a strip, and each open card (interstitial, consent popup, debug window,
// consent form, rating prompt) as a panel with a label, the newest on top. A click on a
// card closes it: the input side asks CardAt where the click landed, then
// Services::CloseCard. While a full-screen card (the interstitial) is open it takes every
// key and click, and Escape closes it too.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/ScreenRect.h"

namespace sd {

struct CardPanel {
  std::optional<int> card;  // the open card's id; none for the banner, which no click closes
  ScreenRect rect;          // on the UI's screen, pixels from the top left
  Color color;
  std::string label;
};

class DesktopCards {
 public:
  explicit DesktopCards(Engine& engine) : engine_(engine) {}

  // The banner first, then the open cards, oldest first; none in an engine without the
  // services or the UI module.
  std::vector<CardPanel> Panels() const;
  // The topmost card at `position` (pixels from the top left); nullopt over none.
  std::optional<int> CardAt(Vec2 position) const;
  // The newest open card that covers the whole screen; nullopt when none does.
  std::optional<int> FullScreenCard() const;

 private:
  Engine& engine_;
};

}  // namespace sd
