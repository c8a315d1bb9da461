/*
 * Tracks open cards by id, with two ways to close one: the timer queued by Open, or the player's
 * Close. Both go through Take, so whichever comes first gets the callback and it runs at most
 * once.
 */
#include "engine/services/ServiceCards.h"

#include <algorithm>

#include "engine/services/FrameQueue.h"

namespace sd {

int ServiceCards::Open(ServiceCard kind, int closeAfterFrames, std::function<void()> onClosed) {
  // Ids count upwards and are not reused, so a leftover timer cannot close a newer card.
  const int id = nextId_++;
  entries_.push_back({{id, kind}, std::move(onClosed)});
  if (closeAfterFrames > 0)
    queue_.After(closeAfterFrames, [this, id] {
      // Nothing to do when the player closed it first.
      if (auto closing = Take(id); closing && *closing) (*closing)();
    });
  return id;
}

bool ServiceCards::Close(int id) {
  auto onClosed = Take(id);
  if (!onClosed) return false;
  if (*onClosed) queue_.After(1, std::move(*onClosed));
  return true;
}

std::vector<OpenCard> ServiceCards::open() const {
  std::vector<OpenCard> cards;
  for (const Entry& e : entries_) cards.push_back(e.card);
  return cards;
}

// The outer optional tells whether the card was open; the function inside may still be empty.
std::optional<std::function<void()>> ServiceCards::Take(int id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.card.id == id; });
  if (it == entries_.end()) return std::nullopt;
  std::function<void()> onClosed = std::move(it->onClosed);
  entries_.erase(it);
  return onClosed;
}

}  // namespace sd
