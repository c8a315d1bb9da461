/*
 * Supplies the animation tests with a float an animator can drive by name, an engine started on a
 * chosen content folder, and objects with a loaded controller.
 */
#include "AnimationTestSupport.h"

namespace sd::test {

void TestCanvasGroup::Reflect(TypeBuilder<TestCanvasGroup>& t) { t.field("alpha", &TestCanvasGroup::alpha); }

std::optional<float> TestCanvasGroup::GetAnimatedFloat(std::string_view name) const {
  if (name == "alpha") return alpha;
  // An empty result tells the caller the name is unknown, which a value such as 0 could not.
  return std::nullopt;
}

bool TestCanvasGroup::SetAnimatedFloat(std::string_view name, float value) {
  if (name != "alpha") return false;
  alpha = value;
  return true;
}

SD_REGISTER_COMPONENT(TestCanvasGroup)

namespace {
EngineConfig Config(std::string contentDir) {
  EngineConfig config;
  config.contentDir = std::move(contentDir);
  return config;
}
}  // namespace

AnimationTest::AnimationTest(std::string contentDir) : engine_(StartEngine(Config(std::move(contentDir)))) {}

Animator& AnimationTest::AnimatedObject(const std::string& name, const std::string& asset) {
  GameObject& object = engine_.CreateObject(name);
  auto& animator = object.AddComponent<Animator>();
  // The file is opened by its full path, while the short name is passed along for warnings and
  // dumps, where tests look for it.
  animator.controller = LoadAnimatorController(std::string(SIXDOORS_SOURCE_CONTENT_DIR) + "/assets/" + asset, asset);
  return animator;
}

int AnimationTest::LogLines(const char* level) const { return static_cast<int>(Events("log", {{"level", level}}).size()); }

}  // namespace sd::test
