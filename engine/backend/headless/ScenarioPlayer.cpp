/*
 * Carries out a scenario's steps on a running engine. OnFrameBegin takes the steps that are due
 * and Run sends each to its action. Object paths are looked up when the step runs, so objects
 * created during the game can be targets. A missing object or a call that does not bind is logged
 * as an error, and the run goes on. The steps must be in frame order, because a single index walks
 * them.
 */
#include "engine/backend/headless/ScenarioPlayer.h"

#include "engine/core/EventList.h"

namespace sd {

namespace {

// A call's argument resolves its references among the live objects, as a scene binding's would.
class LiveContext : public LoadContext {
 public:
  explicit LiveContext(Engine& engine) : engine_(engine) {}
  GameObject* FindObject(std::string_view path) override { return engine_.Find(path); }
  std::string AssetPath(std::string_view) override { Fail("a scenario passes no asset files"); }
  const ProjectSettings& project() const override { return engine_.project(); }

 private:
  Engine& engine_;
};

}  // namespace

ScenarioPlayer::ScenarioPlayer(Engine& engine, Scenario scenario, std::string controllerType)
    : engine_(engine), scenario_(std::move(scenario)), controllerType_(std::move(controllerType)) {}

void ScenarioPlayer::OnFrameBegin() {
  const long long frame = engine_.time().frameCount;
  // Several steps may share a frame and run in list order. A requested quit holds back the
  // remaining steps, even those of the same frame.
  while (next_ < scenario_.steps.size() && scenario_.steps[next_].frame <= frame && !engine_.quitRequested())
    Run(scenario_.steps[next_++]);
}

void ScenarioPlayer::Run(const ScenarioStep& step) {
  using Action = ScenarioStep::Action;
  switch (step.action) {
    // Frame clears the pending input at its end, so an event has to be queued in the very frame it
    // is meant for.
    case Action::Input: engine_.pendingInput().push_back(step.input); return;
    // Frame has already worked out this frame's deltaTime, so the new scale first shows in the
    // next frame's.
    case Action::TimeScale: engine_.SetTimeScale(step.timeScale); return;
    case Action::Place:
      if (GameObject* target = Target(step)) Place(step, *target);
      return;
    case Action::Call:
      if (GameObject* target = Target(step)) Call(step, *target);
      return;
    case Action::Dump:
      if (GameObject* target = Target(step)) {
        // Taken before this frame's updates, so it shows the state the previous frame left, plus
        // the effects of earlier steps.
        const TraceJson dump = engine_.Dump(*target);
        engine_.trace().Emit("dump", {{"object", dump["object"]}, {"transform", dump["transform"]}, {"components", dump["components"]}});
      }
      return;
    case Action::Quit: engine_.Quit(); return;
  }
}

void ScenarioPlayer::Place(const ScenarioStep& step, GameObject& target) {
  // An unregistered type name gives null, and the object is then moved without switching anything.
  const ComponentType* type = TypeRegistry::Get().Find(controllerType_);
  Component* controller = type ? target.GetComponentOfType(*type) : nullptr;
  // Only a controller that was on is switched, so one that was already off stays off afterwards.
  const bool switchOff = controller && controller->enabled();
  if (switchOff) controller->setEnabled(false);
  if (step.position) target.transform().setPosition(*step.position);
  if (step.rotation) target.transform().setRotation(*step.rotation);
  // Comes after both writes, so that OnEnable, if it runs, sees the new position and rotation.
  if (switchOff) controller->setEnabled(true);
}

void ScenarioPlayer::Call(const ScenarioStep& step, GameObject& target) {
  LiveContext ctx(engine_);
  ctx.where = scenario_.source + ": " + step.label();
  EventCall call;
  try {
    // Bound anew at run time, because the earlier check worked on staged objects and not on these
    // live ones.
    call = BindEventCall(target, step.component, step.operation, step.arg.is_null() ? nullptr : &step.arg, ctx);
  } catch (const LoadError& e) {
    engine_.Log(LogLevel::Error, e.what(), &target);
    return;
  }
  Component* component = target.GetComponentOfType(*call.type);
  // An exception from the operation is logged against the component and does not break off the
  // frame.
  engine_.Guarded(component, [&] { call.call(*component); });
}

GameObject* ScenarioPlayer::Target(const ScenarioStep& step) {
  GameObject* target = engine_.Find(step.object);
  if (!target)
    engine_.Log(LogLevel::Error, scenario_.source + ": " + step.label() + ": no object at path '" + step.object +
                                     "' in scene '" + engine_.activeSceneName() + "'");
  return target;
}

}  // namespace sd
