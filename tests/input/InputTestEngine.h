#pragma once
// An engine with the input module, driven the way the backends drive it: raw events
// queued on the engine, then a frame.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "tests/support/SceneRun.h"

namespace sd::test {

inline EngineConfig InputTestConfig(std::string contentDir = SIXDOORS_SOURCE_CONTENT_DIR) {
  EngineConfig config;
  config.contentDir = std::move(contentDir);
  return config;
}

class InputTestEngine {
 public:
  explicit InputTestEngine(EngineConfig config = InputTestConfig())
      : engine(run.StartEngine(std::move(config))), input(engine.module<InputModule>()) {}

  void Push(InputEvent::Kind kind, std::string name, Vec2 value = {0, 0}) {
    engine.pendingInput().push_back({kind, std::move(name), value, 0});
  }
  void KeyDown(std::string key) { Push(InputEvent::Kind::KeyDown, std::move(key)); }
  void KeyUp(std::string key) { Push(InputEvent::Kind::KeyUp, std::move(key)); }
  void Frame() { engine.Frame(1.0 / 60.0); }

  testsupport::SceneRun run;
  Engine& engine;
  InputModule& input;
};

}  // namespace sd::test
