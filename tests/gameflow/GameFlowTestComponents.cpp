/*
 * Exposes the test components' counters and operations by name through reflection and registers
 * each type, so that fixture scenes can bind to them. SceneSwitch passes a scene name on to the
 * scene manager, and ReviewCaller awaits the review popup inside a sequence of its own.
 */
#include "tests/gameflow/GameFlowTestComponents.h"

#include "engine/core/Engine.h"
#include "game/Scripts/Managers/InAppReviewManager.h"

namespace gameflowtest {

void TapCounter::Reflect(sd::TypeBuilder<TapCounter>& t) { t.state("presses", &TapCounter::presses).op("Press", &TapCounter::Press); }
SD_REGISTER_COMPONENT(TapCounter)

void SceneSwitch::Reflect(sd::TypeBuilder<SceneSwitch>& t) { t.op("Load", &SceneSwitch::Load); }
void SceneSwitch::Load(std::string scene) { sd::SceneManager::LoadScene(scene); }
SD_REGISTER_COMPONENT(SceneSwitch)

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

sd::Sequence ReviewCaller::AskForReview() {
  startedFrame = sd::Time::frameCount();
  // The frame numbers on both sides of this await show how long the popup held the sequence;
  // endedFrame stays -1 until it resumes.
  co_await InAppReviewManager::instance->ShowPopup_InAppReview();
  endedFrame = sd::Time::frameCount();
}

}  // namespace gameflowtest
