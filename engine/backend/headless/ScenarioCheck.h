#pragma once
// Checks a scenario's paths and operations before the run starts, so a typo stops the run
// instead of surfacing as an error at some later frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/headless/Scenario.h"
#include "engine/core/SceneLoader.h"

namespace sd {

// The objects a scenario may name: those of the first scene and of every scene the game
// can load by name, since a scenario may play on into later scenes. Objects created
// while the game runs are not known here.
class ScenarioTargets {
 public:
  // Throws LoadError when the first scene cannot be loaded; a later scene that cannot be
  // loaded contributes nothing (loading it at run time reports it).
  ScenarioTargets(const SceneLoader& loader, const std::string& firstScene);

  // Every known object at that path, the first scene's first.
  std::vector<GameObject*> Find(std::string_view path) const;
  const std::string& firstSceneName() const { return scenes_.front().name; }

 private:
  std::vector<StagedScene> scenes_;
};

// Throws ScenarioError naming the step: a path that names no object, a component type or
// operation that is not registered, an argument the operation cannot take.
void CheckScenario(const Scenario& scenario, const ScenarioTargets& targets);

// Whether any step names an object (only those need the scenes).
bool NamesObjects(const Scenario& scenario);

}  // namespace sd
