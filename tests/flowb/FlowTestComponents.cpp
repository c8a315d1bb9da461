/*
 * Registers two components for the fixture scenes: one exposes its call counts as state, the other
 * runs the review popup as a sequence.
 */
#include "tests/flowb/FlowTestComponents.h"

#include "engine/core/Engine.h"
#include "game/Scripts/Managers/InAppReviewManager.h"

namespace flowtest {

void CallCounter::Reflect(sd::TypeBuilder<CallCounter>& t) {
  t.state("entered", &CallCounter::entered)
      .state("stayed", &CallCounter::stayed)
      .state("exited", &CallCounter::exited)
      .op("Enter", &CallCounter::Enter)
      .op("Stay", &CallCounter::Stay)
      .op("Exit", &CallCounter::Exit);
}
SD_REGISTER_COMPONENT(CallCounter)

void ReviewCaller::Reflect(sd::TypeBuilder<ReviewCaller>& t) { t.op("Run", &ReviewCaller::Run); }
SD_REGISTER_COMPONENT(ReviewCaller)

void ReviewCaller::Run() { StartSequence(AskForReview()); }

// Notes the frame before and after the popup's sequence, so a test can tell how long it took. The
// manager's `instance` must be set before this runs.
sd::Sequence ReviewCaller::AskForReview() {
  startedFrame = sd::Time::frameCount();
  co_await InAppReviewManager::instance->ShowPopup_InAppReview();
  endedFrame = sd::Time::frameCount();
}

}  // namespace flowtest
