#pragma once
// Timed sequences: C++20 coroutines owned by the component that starts them.
//
//   Sequence Fade(float seconds) {
//     co_await WaitForFrame();
//     co_await WaitForSeconds(seconds);      // scaled game time
//     co_await WaitForRealSeconds(0.3f);     // real time, runs through a pause
//     co_await WaitUntil([this] { return done_; });
//     co_await OtherSequence();              // runs as a step, waits for its end
//   }
//
// Take coroutine parameters by value: references and lambda captures dangle.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace sd {

class Component;
class SequenceScheduler;
struct SequenceRoot;

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    SequenceRoot* root = nullptr;
    Handle parent;
    std::exception_ptr error;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&&) = delete;
  Sequence(const Sequence&) = delete;
  ~Sequence();

  // Awaiting a sequence runs it as a step of the awaiting one.
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended sequence waits for.
struct SequenceWait {
  enum class Kind { Frame, ScaledSeconds, RealSeconds, Until };
  Kind kind = Kind::Frame;
  long long sinceFrame = 0;
  double deadline = 0;
  std::function<bool()> until;
};

struct SequenceRoot {
  SequenceScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  Sequence::Handle top;
  Sequence::Handle innermost;
  SequenceWait wait;
  bool finished = false;
  bool stopped = false;
  bool running = false;
  ~SequenceRoot();
};

// Tells whether a started sequence is still running; does not keep it alive.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRoot> root) : root_(std::move(root)) {}
  bool running() const;
  const std::weak_ptr<SequenceRoot>& root() const { return root_; }

 private:
  std::weak_ptr<SequenceRoot> root_;
};

struct WaitForFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForRealSeconds {
  explicit WaitForRealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

// The clock the scheduler reads; the engine's time.
struct SequenceClock {
  long long frame = 0;
  double scaled = 0;
  double real = 0;
};

class SequenceScheduler {
 public:
  // Reports an exception that ended a sequence.
  using ErrorSink = std::function<void(Component* owner, std::exception_ptr)>;

  SequenceScheduler(const SequenceClock& clock, ErrorSink onError) : clock_(clock), onError_(std::move(onError)) {}
  ~SequenceScheduler();

  // Runs the sequence at once up to its first wait.
  SequenceHandle Start(Component* owner, Sequence sequence);
  // Resumes every sequence whose wait is over, in the order they were started.
  void ResumeDue();
  void Stop(const SequenceHandle& handle);
  void StopOwnedBy(const Component* owner);
  size_t runningCount() const;
  const SequenceClock& clock() const { return clock_; }

 private:
  bool Due(const SequenceRoot& root) const;
  void Run(SequenceRoot& root);
  void Sweep();

  const SequenceClock& clock_;
  ErrorSink onError_;
  std::vector<std::shared_ptr<SequenceRoot>> roots_;
  int depth_ = 0;
};

}  // namespace sd
