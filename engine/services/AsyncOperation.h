#pragma once
// An operation that an outside service completes on a later frame. The caller polls
// done() once per frame, or waits in a sequence with `co_await op.Wait();`.
#include <memory>
#include <stdexcept>
#include <variant>

#include "engine/core/Sequence.h"

namespace sd {

template <class T = std::monostate>
class AsyncOperation {
 public:
  // An operation nobody started: never done.
  AsyncOperation() = default;

  bool done() const { return state_ && state_->done; }
  const T& result() const {
    if (!done()) throw std::logic_error("the result of an operation that is not done yet was read");
    return state_->value;
  }
  // Ends in the frame the answer arrives. The wait is built here because g++ 12 destroys
  // a lambda written inside a co_await expression twice, which breaks captured copies.
  WaitUntil Wait() const {
    return WaitUntil([state = state_] { return state && state->done; });
  }

 private:
  template <class>
  friend class AsyncCompletion;
  struct State {
    bool done = false;
    T value{};
  };
  explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

// The service's end of an operation.
template <class T = std::monostate>
class AsyncCompletion {
 public:
  AsyncOperation<T> operation() const { return AsyncOperation<T>(state_); }
  void Complete(T value = {}) {
    state_->value = std::move(value);
    state_->done = true;
  }

 private:
  std::shared_ptr<typename AsyncOperation<T>::State> state_ = std::make_shared<typename AsyncOperation<T>::State>();
};

}  // namespace sd
