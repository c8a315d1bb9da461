#pragma once
// An engine running the physics module on one of the scenes in tests/fixtures/physics.
#include <vector>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/backend/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"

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
      : engine(std::move(config), EngineModules()) {
    if (!scene.empty()) engine.LoadSceneNow(scene);
  }

  GameObject& Get(std::string_view path) const {
    GameObject* object = engine.Find(path);
    if (!object) throw std::runtime_error("no object " + std::string(path));
    return *object;
  }

  LayerMask Layers(const std::vector<const char*>& names) const {
    LayerMask mask;
    for (const char* name : names) mask.bits |= 1u << engine.project().LayerIndex(name).value();
    return mask;
  }

  Engine engine;
};

}  // namespace sd::test
