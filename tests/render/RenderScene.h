/*
 * Starts an engine and loads the named fixture scene in the constructor, so a scene that fails to
 * load throws straight into the test that asked for it.
 */
#pragma once
// An engine with the render module, running one scene of tests/fixtures/ui.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "tests/support/SceneRun.h"

namespace sd::test {

inline std::string RenderContentDir() { return std::string(SIXDOORS_TEST_FIXTURES) + "/ui/content"; }

struct RenderScene {
  explicit RenderScene(const std::string& scene) : engine(run.StartEngine(Config())), render(engine.module<RenderModule>()) {
    engine.LoadSceneNow(RenderContentDir() + "/scenes/" + scene + ".json");
  }
  static EngineConfig Config() {
    EngineConfig config;
    config.contentDir = RenderContentDir();
    return config;
  }
  template <class T>
  T& Get(const std::string& path) {
    return run.Get<T>(path);
  }

  // This must stay the first member: members are initialised in declaration order, and both
  // references come from the engine it starts.
  testsupport::SceneRun run;
  Engine& engine;
  RenderModule& render;
};

}  // namespace sd::test
