#pragma once
// An operation that an outside service completes on a later frame. The caller polls
// done() once per frame, e.g. `co_await WaitUntil([op] { return op.done(); })`.
#include <memory>
#include <stdexcept>
#include <variant>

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
