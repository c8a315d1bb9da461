#include "engine/backend/desktop/FramePacer.h"

#include <thread>

namespace sd {

void FramePacer::Wait(int targetFrameRate) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point now = Clock::now();
  if (targetFrameRate <= 0) {
    next_ = now;
    return;
  }
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
  // Behind by more than a frame (a stall, a scene load): start counting again rather than rush.
  if (next_ == Clock::time_point{} || now > next_ + frame) next_ = now;
  next_ += frame;
  std::this_thread::sleep_until(next_);
}

}  // namespace sd
