#pragma once
// The cards the outside services put over the game: an interstitial, the ads kit's
// consent popup and debug window, the consent form, the rating prompt. The desktop
// draws what is open and lets the player close it; a card also closes by itself after
// its service's number of frames, which is how headless runs get past it.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace sd {

class FrameQueue;

enum class ServiceCard { Interstitial, ConsentPopup, DebugWindow, ConsentForm, ReviewPrompt };

struct OpenCard {
  int id = 0;
  ServiceCard kind = ServiceCard::Interstitial;
};

class ServiceCards {
 public:
  explicit ServiceCards(FrameQueue& queue) : queue_(queue) {}

  // Opens a card that closes by itself after `closeAfterFrames` frames (0: only when the
  // player closes it); `onClosed` runs on the frame it closes.
  int Open(ServiceCard kind, int closeAfterFrames, std::function<void()> onClosed);
  // The player closed the card: it goes at once, its closing runs at the next frame's
  // start. False when no such card is open.
  bool Close(int id);
  // Oldest first; the newest is drawn on top.
  std::vector<OpenCard> open() const;

 private:
  struct Entry {
    OpenCard card;
    std::function<void()> onClosed;
  };
  // Removes the card, giving its closing; nothing when it is not open.
  std::optional<std::function<void()>> Take(int id);

  FrameQueue& queue_;
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace sd

SD_ENUM_NAMES(sd::ServiceCard, {0, "interstitial"}, {1, "consent-popup"}, {2, "debug-window"}, {3, "consent-form"},
              {4, "review-prompt"})
