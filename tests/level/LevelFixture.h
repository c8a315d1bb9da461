#pragma once
// Headless runs of the level's fixture scenes on the game's own content (its prefabs,
// sounds, animations and materials), and of the game scene itself.
#include <fstream>
#include <string>

#include "engine/backend/headless/Scenario.h"
#include "tests/flowb/FlowFixture.h"

namespace leveltest {

inline const std::string kScenes = SIXDOORS_TEST_FIXTURES "/level/scenes";
using flowtest::kGame;

// A scenario step putting the player somewhere, facing a heading.
inline std::string Place(long long frame, sd::Vec3 at, float yaw) {
  return "{\"frame\": " + std::to_string(frame) + ", \"place\": {\"object\": \"Player\", \"position\": [" + std::to_string(at.x) +
         ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + "], \"rotation\": [0, " + std::to_string(yaw) + ", 0]}}";
}

class LevelTest : public flowtest::FlowTest {
 protected:
  // A fixture scene of this folder (or a scene of the game by its name), on the game's content.
  sd::HeadlessSettings Level(const std::string& scene, uint64_t seed = 0) {
    sd::HeadlessSettings settings = Settings(scene.find('.') == std::string::npos ? scene : kScenes + "/" + scene, kGame);
    settings.engine.seed = seed;
    return settings;
  }
  // Saves the finished-once flag as the end of an earlier game did.
  void FinishedOnce() { std::ofstream(dataDir / "save.json") << R"({"hasAlready_FinishedTheGame_Once": true})"; }
  // Starts with these scenario steps, given as the inside of the steps array.
  void StartWithSteps(sd::HeadlessSettings settings, const std::string& steps) {
    const double frameStep = settings.step;
    Start(std::move(settings), sd::ParseScenario("{\"steps\": [" + steps + "]}", "level.json", frameStep));
  }
  void RunTo(long long last) {
    while (frame() < last) Frame();
  }
  // The frames in which a source made a sound of this action ("play", "oneshot").
  std::vector<long long> Sounds(const std::string& source, const std::string& action = "play") const {
    return FramesWhere([&](auto& e) { return e["event"] == "sound" && e["source"] == source && e["action"] == action; });
  }
  // The game clock at the end of a traced frame.
  double ClockAt(long long traceFrame) const {
    for (auto& e : Events())
      if (e["frame"] == traceFrame) return e["t"];
    throw std::runtime_error("nothing traced in frame " + std::to_string(traceFrame));
  }
};

}  // namespace leveltest
