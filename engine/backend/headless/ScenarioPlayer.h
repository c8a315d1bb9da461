#pragma once
// Plays a scenario's steps at the start of their frames. The engine's first module, so
// input it queues is there when the input module takes the frame's input.
#include <string>

#include "engine/backend/headless/Scenario.h"
#include "engine/core/Engine.h"

namespace sd {

class ScenarioPlayer : public EngineModule {
 public:
  // `controllerType` names the component switched off around a place step, as a tester
  // would switch off an object's character controller to move it.
  ScenarioPlayer(Engine& engine, Scenario scenario, std::string controllerType = "CharacterController");

  void OnFrameBegin() override;

  const Scenario& scenario() const { return scenario_; }
  bool finished() const { return next_ == scenario_.steps.size(); }

 private:
  void Run(const ScenarioStep& step);
  void Place(const ScenarioStep& step, GameObject& target);
  void Call(const ScenarioStep& step, GameObject& target);
  // The step's object, or null after logging an error naming the step.
  GameObject* Target(const ScenarioStep& step);

  Engine& engine_;
  Scenario scenario_;
  std::string controllerType_;
  size_t next_ = 0;
};

}  // namespace sd
