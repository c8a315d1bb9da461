#pragma once
// Work the outside services owe the game, due at the start of a later frame. Answers
// always come from the frame hook, so a callback never runs inside the call that asked
// for it, and always on the game thread.
#include <functional>
#include <vector>

namespace sd {

class Engine;

class FrameQueue {
 public:
  explicit FrameQueue(Engine& engine) : engine_(engine) {}

  // Runs `work` at the start of the frame `frames` frames from now (at least the next one).
  void After(int frames, std::function<void()> work);
  // Runs everything due by the current frame, in the order it was queued. Work queued
  // meanwhile waits for a later frame.
  void RunDue();

 private:
  struct Entry {
    long long dueFrame;
    std::function<void()> work;
  };
  Engine& engine_;
  std::vector<Entry> entries_;  // in the order queued
};

}  // namespace sd
