#pragma once
// Holds the frame rate at the engine's target (TimeState::targetFrameRate, -1: as fast as
// frames come) by sleeping out what is left of each frame's time.
#include <chrono>

namespace sd {

class FramePacer {
 public:
  // Call once a frame, after presenting it.
  void Wait(int targetFrameRate);

 private:
  std::chrono::steady_clock::time_point next_{};
};

}  // namespace sd
