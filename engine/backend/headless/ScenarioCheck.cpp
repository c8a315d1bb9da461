/*
 * Tests a scenario's object paths and calls against staged scenes, without running a frame.
 * ScenarioTargets loads the scenes and finds objects in them by path. CheckScenario looks up each
 * step that names an object and, for a call, tries to bind it to the candidates until one accepts
 * it. TargetsContext resolves object references in the call's argument among those same scenes.
 */
#include "engine/backend/headless/ScenarioCheck.h"

#include <algorithm>

#include "engine/core/EventList.h"

namespace sd {

namespace {

// An operation's argument resolves its references among the known objects, as it will
// among the live ones when the step runs.
class TargetsContext : public LoadContext {
 public:
  explicit TargetsContext(const ScenarioTargets& targets) : targets_(targets) {}
  // Find lists the first scene's objects first, so they win when a path exists in several scenes.
  GameObject* FindObject(std::string_view path) override {
    auto found = targets_.Find(path);
    return found.empty() ? nullptr : found.front();
  }
  std::string AssetPath(std::string_view) override { Fail("a scenario passes no asset files"); }
  const ProjectSettings& project() const override {
    // Static, so that the returned reference stays valid. These are the default settings, not
    // those of the game.
    static const ProjectSettings defaults = ProjectSettings::Defaults();
    return defaults;
  }

 private:
  const ScenarioTargets& targets_;
};

}  // namespace

ScenarioTargets::ScenarioTargets(const SceneLoader& loader, const std::string& firstScene) {
  // Loaded outside the try so that its failure reaches the caller, and loaded first because
  // firstSceneName reads the front entry.
  scenes_.push_back(loader.Load(firstScene));
  const std::string firstPath = loader.ScenePath(firstScene);
  for (const std::string& name : loader.SceneNames()) {
    // Compared by path, so the first scene is not staged a second time under its listed name.
    if (loader.ScenePath(name) == firstPath) continue;
    try {
      scenes_.push_back(loader.Load(name));
    } catch (const LoadError&) {
      // Only a scenario that names its objects would notice; loading it reports the fault.
    }
  }
}

std::vector<GameObject*> ScenarioTargets::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  // "Canvas/Panel/Button" splits into the root "Canvas" and the rest "Panel/Button". Without a
  // slash the whole path is the root's name.
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  std::vector<GameObject*> found;
  for (const StagedScene& scene : scenes_)
    for (const auto& root : scene.roots) {
      // Root names may repeat, so the search goes on after a match; each fitting root adds at most
      // one object.
      if (root->name() != first) continue;
      if (GameObject* object = rest.empty() ? root.get() : root->Find(rest)) found.push_back(object);
    }
  return found;
}

// Taps count as well, since their target path is stored in `object` too.
bool NamesObjects(const Scenario& scenario) {
  return std::any_of(scenario.steps.begin(), scenario.steps.end(), [](const ScenarioStep& s) { return !s.object.empty(); });
}

void CheckScenario(const Scenario& scenario, const ScenarioTargets& targets) {
  for (const ScenarioStep& step : scenario.steps) {
    if (step.object.empty()) continue;
    const std::string where = scenario.source + ": " + step.label();
    const auto candidates = targets.Find(step.object);
    if (candidates.empty())
      throw ScenarioError(where + ": no object at path '" + step.object + "' in scene '" + targets.firstSceneName() +
                          "' or any other scene of the game");
    // Place, dump and tap steps need only an existing path.
    if (step.action != ScenarioStep::Action::Call) continue;
    // The same path may be in several scenes; the call has to fit one of them.
    std::string firstError;
    for (GameObject* candidate : candidates) {
      TargetsContext ctx(targets);
      ctx.where = where;
      try {
        // The bound call is thrown away; binding it is the test.
        BindEventCall(*candidate, step.component, step.operation, step.arg.is_null() ? nullptr : &step.arg, ctx);
        // One fit is enough: if the first scene's object refuses the call and the second accepts
        // it, the earlier error is dropped. When none fits, the first error is the one reported.
        firstError.clear();
        break;
      } catch (const LoadError& e) {
        if (firstError.empty()) firstError = e.what();
      }
    }
    if (!firstError.empty()) throw ScenarioError(firstError);
  }
}

}  // namespace sd
