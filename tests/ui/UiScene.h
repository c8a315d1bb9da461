/*
 * Starts an engine on the UI test fixtures, loads one scene by name and lets a test feed it input
 * and run frames of 1/60 s. Queue merely adds to the engine's pending input, so a frame has to run
 * before a test looks for the effect.
 */
#pragma once
// An engine with the render and UI modules, running one scene of tests/fixtures/ui.
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "tests/support/SceneRun.h"
#include "tests/ui/PressRecorder.h"

namespace sd::test {

inline std::string UiContentDir() { return std::string(SIXDOORS_TEST_FIXTURES) + "/ui/content"; }
inline std::string UiScenePath(const std::string& name) { return UiContentDir() + "/scenes/" + name + ".json"; }

inline EngineConfig UiConfig() {
  EngineConfig config;
  config.contentDir = UiContentDir();
  return config;
}

struct UiScene {
  explicit UiScene(const std::string& scene) : engine(run.StartEngine(UiConfig())), ui(&engine.module<UiModule>()) {
    engine.LoadSceneNow(UiScenePath(scene));
  }

  GameObject& Object(const std::string& path) { return run.Object(path); }
  // Needs a scene with an object at the path Recorder that carries the component, since the
  // pointer is dereferenced unchecked.
  PressRecorder& recorder() { return *Object("Recorder").GetComponent<PressRecorder>(); }
  void Queue(InputEvent event) { engine.pendingInput().push_back(std::move(event)); }
  void Frame() { engine.Frame(1.0 / 60); }

  // Must stay the first member: the engine reference is initialised from it, and the module
  // pointer from the engine.
  testsupport::SceneRun run;
  Engine& engine;
  UiModule* ui = nullptr;
};

inline InputEvent TapEvent(std::string path) { return {InputEvent::Kind::Tap, std::move(path), {0, 0}, 0}; }
inline InputEvent TouchEvent(InputEvent::Kind kind, int id, Vec2 position) { return {kind, "", position, id}; }

}  // namespace sd::test
