/*
 * Holds callbacks with the frame they fall due and runs them once that frame comes.
 */
#include "engine/services/FrameQueue.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace sd {

void FrameQueue::After(int frames, std::function<void()> work) {
  // In frame 10, a count of 0 or 1 gives frame 11, and 3 gives frame 13.
  entries_.push_back({engine_.time().frameCount + std::max(frames, 1), std::move(work)});
}

void FrameQueue::RunDue() {
  const long long now = engine_.time().frameCount;
  std::vector<Entry> due;
  // Due entries leave entries_ before any of them runs, since work may call After and grow the
  // vector; the stable partition keeps both groups in queue order.
  auto notDue = std::stable_partition(entries_.begin(), entries_.end(), [now](const Entry& e) { return e.dueFrame > now; });
  due.assign(std::make_move_iterator(notDue), std::make_move_iterator(entries_.end()));
  entries_.erase(notDue, entries_.end());
  for (Entry& e : due) {
    // Caught per entry, so one callback's exception is reported and the rest still run.
    try {
      e.work();
    } catch (...) {
      engine_.ReportException(nullptr, std::current_exception());
    }
  }
}

}  // namespace sd
