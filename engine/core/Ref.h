#pragma once
// A live reference to an engine object or component. It keeps pointing at its target
// after the target is destroyed and can be asked whether the target lives; using a dead
// or unset one throws the engine's null-reference error instead of touching freed memory.
#include <memory>

#include "engine/core/Errors.h"

namespace sd {

// Shared between an engine object and every reference to it; outlives the object.
struct Life {
  bool alive = true;
};
using LifeToken = std::shared_ptr<Life>;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target, LifeToken life) : ptr_(target), life_(std::move(life)) {}
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.raw()), life_(other.life()) {}

  // True while the target exists and has not been destroyed.
  bool alive() const { return ptr_ && life_ && life_->alive; }
  explicit operator bool() const { return alive(); }
  // True when the reference was never set (as opposed to set and since destroyed).
  bool unset() const { return ptr_ == nullptr; }

  T& operator*() const { return *get(); }
  T* operator->() const { return get(); }
  T* get() const {
    if (!alive())
      throw NullReferenceError(ptr_ ? "the referenced object has been destroyed but is still being accessed"
                                    : "object reference not set to an instance of an object");
    return ptr_;
  }
  // The pointer whether or not it lives, for identity tests only.
  T* raw() const { return ptr_; }
  const LifeToken& life() const { return life_; }

  template <class U>
  bool operator==(const Ref<U>& other) const { return ptr_ == other.raw(); }
  bool operator==(std::nullptr_t) const { return !alive(); }

 private:
  T* ptr_ = nullptr;
  LifeToken life_;
};

}  // namespace sd
