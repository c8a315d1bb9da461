#pragma once
// An engine with the render module, running one scene of tests/fixtures/ui.
#include <string>

#include "engine/backend/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"

namespace sd::test {

inline std::string RenderContentDir() { return std::string(SIXDOORS_TEST_FIXTURES) + "/ui/content"; }

struct RenderScene {
  explicit RenderScene(const std::string& scene) : engine(Config(), EngineModules()), render(engine.module<RenderModule>()) {
    engine.LoadSceneNow(RenderContentDir() + "/scenes/" + scene + ".json");
  }
  static EngineConfig Config() {
    EngineConfig config;
    config.contentDir = RenderContentDir();
    return config;
  }
  template <class T>
  T& Get(const std::string& path) {
    GameObject* o = engine.Find(path);
    if (!o || !o->GetComponent<T>()) throw std::runtime_error("no such component at " + path);
    return *o->GetComponent<T>();
  }

  Engine engine;
  RenderModule& render;
};

}  // namespace sd::test
