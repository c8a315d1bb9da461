#pragma once
// An engine stepped by hand for the animation tests, with its log lines captured, and a
// stand-in for the UI's canvas group that exposes an animated "alpha".
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimatedFloats.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "tests/support/SceneRun.h"

namespace sd::test {

class TestCanvasGroup : public Component, public AnimatedFloats {
  SD_COMPONENT(TestCanvasGroup)

 public:
  float alpha = 1;
  std::optional<float> GetAnimatedFloat(std::string_view name) const override;
  bool SetAnimatedFloat(std::string_view name, float value) override;
};

class AnimationTest : public testsupport::RunTest {
 protected:
  explicit AnimationTest(std::string contentDir = SIXDOORS_SOURCE_CONTENT_DIR);

  void Step(int frames, double delta = 0.125) {
    Frames(frames, delta);
  }
  // An object with an animator playing the game's asset `asset` ("animation/door.json").
  Animator& AnimatedObject(const std::string& name, const std::string& asset);
  // How many log lines of that level the run has written.
  int LogLines(const char* level) const;

  Engine& engine_;
};

inline std::string Fixture(const std::string& relative) { return std::string(SIXDOORS_TEST_FIXTURES) + "/animation/" + relative; }

}  // namespace sd::test
