/*
 * Steps the registered animators, then the constraints, from two lists of unowned pointers.
 * Removal blanks an entry instead of erasing it, so a component switched off during a step does
 * not shift the entries still to come.
 */
#include "engine/animation/AnimationModule.h"

#include <algorithm>
#include <exception>

#include "engine/animation/Animator.h"
#include "engine/animation/MultiAimConstraint.h"

namespace sd {

void AnimationModule::Remove(Animator& animator) { std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr)); }

void AnimationModule::Remove(MultiAimConstraint& constraint) {
  std::replace(constraints_.begin(), constraints_.end(), &constraint, static_cast<MultiAimConstraint*>(nullptr));
}

template <class T>
void AnimationModule::Compact(std::vector<T*>& list) {
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void AnimationModule::OnLateUpdate() {
  const TimeState& time = engine_.time();
  // Entries added while this runs wait for the next frame.
  for (size_t i = 0, n = animators_.size(); i < n; ++i) {
    Animator* animator = animators_[i];
    if (!animator) continue;
    try {
      // An exception is reported against its animator and the loop goes on, so one failure does
      // not stop the others' frame.
      animator->Advance(time.deltaTime, time.unscaledDeltaTime);
    } catch (...) {
      engine_.ReportException(animator, std::current_exception());
    }
  }
  for (size_t i = 0, n = constraints_.size(); i < n; ++i) {
    MultiAimConstraint* constraint = constraints_[i];
    if (!constraint) continue;
    try {
      constraint->Apply();
    } catch (...) {
      engine_.ReportException(constraint, std::current_exception());
    }
  }
  // Blanks go only after both loops, when no index into either list is in use.
  Compact(animators_);
  Compact(constraints_);
}

}  // namespace sd
