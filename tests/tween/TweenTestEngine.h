#pragma once
// An engine with no scene, stepped by hand, for the tween tests.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenModule.h"
#include "tests/support/SceneRun.h"

namespace sd::test {

class TweenTest : public testsupport::RunTest {
 protected:
  static EngineConfig Config() {
    EngineConfig config;
    config.contentDir = SIXDOORS_SOURCE_CONTENT_DIR;
    return config;
  }

  void Step(int frames, double delta = 0.125) {
    Frames(frames, delta);
  }

  // A float tween of `value` owned by no object.
  Tween FloatTo(float& value, float end, float duration) {
    return TweenFloat({}, [&value] { return value; }, [&value](float v) { value = v; }, end, duration);
  }

  Engine& engine_ = StartEngine(Config());
};

}  // namespace sd::test
