#include "AnimationTestSupport.h"

#include "engine/backend/EngineModules.h"

namespace sd::test {

void TestCanvasGroup::Reflect(TypeBuilder<TestCanvasGroup>& t) { t.field("alpha", &TestCanvasGroup::alpha); }

std::optional<float> TestCanvasGroup::GetAnimatedFloat(std::string_view name) const {
  if (name == "alpha") return alpha;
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

AnimationTest::AnimationTest(std::string contentDir) : engine_(Config(std::move(contentDir)), EngineModules()) {
  engine_.trace().SetOutput(&trace_);
}

Animator& AnimationTest::AnimatedObject(const std::string& name, const std::string& asset) {
  GameObject& object = engine_.CreateObject(name);
  auto& animator = object.AddComponent<Animator>();
  animator.controller = LoadAnimatorController(std::string(SIXDOORS_SOURCE_CONTENT_DIR) + "/assets/" + asset, asset);
  return animator;
}

int AnimationTest::LogLines(const char* level) const {
  std::istringstream lines(trace_.str());
  const std::string wanted = std::string("\"event\":\"log\",\"level\":\"") + level + "\"";
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(wanted) != std::string::npos;
  return count;
}

}  // namespace sd::test
