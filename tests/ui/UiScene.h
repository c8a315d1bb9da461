#pragma once
// An engine with the render and UI modules, running one scene of tests/fixtures/ui.
#include <sstream>
#include <string>

#include "engine/backend/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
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
  explicit UiScene(const std::string& scene) : engine(UiConfig(), EngineModules()), ui(&engine.module<UiModule>()) {
    engine.trace().SetOutput(&trace);
    engine.LoadSceneNow(UiScenePath(scene));
  }

  GameObject& Object(const std::string& path) {
    GameObject* o = engine.Find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  PressRecorder& recorder() { return *Object("Recorder").GetComponent<PressRecorder>(); }
  void Queue(InputEvent event) { engine.pendingInput().push_back(std::move(event)); }
  void Frame() { engine.Frame(1.0 / 60); }

  Engine engine;
  UiModule* ui = nullptr;
  std::ostringstream trace;
};

inline InputEvent TapEvent(std::string path) { return {InputEvent::Kind::Tap, std::move(path), {0, 0}, 0}; }
inline InputEvent TouchEvent(InputEvent::Kind kind, int id, Vec2 position) { return {kind, "", position, id}; }

}  // namespace sd::test
