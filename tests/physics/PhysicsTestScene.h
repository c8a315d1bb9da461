/*
 * Starts an engine on the physics fixtures' own content and project settings, loads the named
 * scene, if any, and lets tests reach objects by path and layers by name.
 */
#pragma once
// An engine running the physics module on one of the scenes in tests/fixtures/physics.
#include <vector>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "tests/support/SceneRun.h"

namespace sd::test {

inline std::string PhysicsFixtures() { return std::string(SIXDOORS_TEST_FIXTURES) + "/physics"; }

inline EngineConfig PhysicsConfig() {
  EngineConfig config;
  config.contentDir = PhysicsFixtures();
  config.project = ProjectSettings::Load(PhysicsFixtures() + "/assets/project.json");
  return config;
}

class PhysicsScene {
 public:
  explicit PhysicsScene(const std::string& scene, EngineConfig config = PhysicsConfig())
      : engine(run.StartEngine(std::move(config))) {
    if (!scene.empty()) engine.LoadSceneNow(scene);
  }

  GameObject& Get(const std::string& path) { return run.Object(path); }

  LayerMask Layers(const std::vector<const char*>& names) const {
    LayerMask mask;
    for (const char* name : names) mask.bits |= 1u << engine.project().LayerIndex(name).value();
    return mask;
  }

  // Must stay declared before engine: members are initialised in the order of their declaration,
  // and engine is bound to what run.StartEngine returns.
  testsupport::SceneRun run;
  Engine& engine;
};

}  // namespace sd::test
