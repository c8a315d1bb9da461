#pragma once
// Headless runs of the level's fixture scenes on the game's own content (its prefabs,
// sounds, animations and materials), and of the game scene itself.
#include <cmath>
#include <fstream>
#include <string>

#include "engine/animation/Animator.h"
#include "tests/support/SceneRun.h"

namespace leveltest {

inline const std::string kScenes = testsupport::Fixtures("level") + "/scenes";

inline const std::vector<std::string> kColours = {"Red", "Yellow", "Green", "Blue", "Purple", "White"};

inline std::string Button(const std::string& colour) { return "Level/Buttons/Button_" + colour; }

// Scenario steps: the player put at a pose, a left click through the ray.
inline std::string Place(long long frame, sd::Vec3 at, float yaw) {
  return "{\"frame\": " + std::to_string(frame) + ", \"place\": {\"object\": \"Player\", \"position\": [" + std::to_string(at.x) +
         ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + "], \"rotation\": [0, " + std::to_string(yaw) + ", 0]}}";
}
inline std::string ClickStep(long long frame) {
  return "{\"frame\": " + std::to_string(frame) + ", \"mouse_down\": \"left\"}, {\"frame\": " + std::to_string(frame + 1) +
         ", \"mouse_up\": \"left\"}";
}

class LevelTest : public testsupport::RunTest {
 protected:
  // A fixture scene of this folder (or a scene of the game by its name), on the game's content.
  sd::RunSettings Level(const std::string& scene, uint64_t seed = 0) {
    sd::RunSettings settings = testsupport::Settings(scene.find('.') == std::string::npos ? scene : kScenes + "/" + scene);
    settings.engine.seed = seed;
    return settings;
  }
  // Saves the finished-once flag as the end of an earlier game did.
  void FinishedOnce() { std::ofstream(dataDir() / "save.json") << R"({"hasAlready_FinishedTheGame_Once": true})"; }
  // Starts with these scenario steps, given as the inside of the steps array.
  void StartWithSteps(sd::RunSettings settings, const std::string& steps) {
    const double frameStep = settings.step;
    Start(std::move(settings), testsupport::Steps(steps, frameStep));
  }
  // The list entry the button stands at, -1 for none.
  int EntryOf(const std::string& colour) {
    const sd::Transform& button = Object(Button(colour)).transform();
    for (int i = 0; i < 3; ++i) {
      const sd::Transform& place = Object(std::string("Level/SpawnSpots/") + colour + "_" + "ABC"[i]).transform();
      if (glm::distance(button.position(), place.position()) < 1e-5f) return i;
    }
    return -1;
  }
  bool Open(const std::string& colour) { return Get<sd::Animator>("Level/Doors/" + colour).GetBool("isOpen"); }
  // The step placing the player in front of a button where it now stands, facing it.
  std::string FacingButton(long long frame, const std::string& colour) {
    const sd::Transform& button = Object(Button(colour)).transform();
    const sd::Vec3 facing = button.forward();
    const float floor = button.position().y > 2 ? 1.02f : 0.02f;  // the gallery's or the room's
    const sd::Vec3 stand{button.position().x + 0.75f * facing.x, floor, button.position().z + 0.75f * facing.z};
    return Place(frame, stand, std::fmod(button.eulerAngles().y + 180.0f, 360.0f));
  }
  // The frames in which a source made a sound of this action ("play", "oneshot").
  std::vector<long long> SoundFrames(const std::string& source, const std::string& action = "play") const {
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
