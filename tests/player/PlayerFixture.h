#pragma once
// Headless runs of the player prefab: the PlayerTest scene (or a fixture scene that holds
// the prefab), driven frame by frame with queued input, read through the components'
// registered fields and state and through the trace.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "tests/support/SceneRun.h"

namespace playertest {

inline const std::string kFixtures = testsupport::Fixtures("player");
using testsupport::kStep;

struct RunOptions {
  std::string scene = "PlayerTest";  // a scene of game/scenes, or a fixture scene's path
  double step = kStep;
  bool phone = false;
  bool editor = false;
  // Runs after the scene's objects are created, before anything starts (designer fields).
  std::function<void(sd::Engine&)> beforeStart;
};

class PlayerRun : public testsupport::SceneRun {
 public:
  explicit PlayerRun(RunOptions options = {}) {
    sd::RunSettings settings = testsupport::Settings(options.scene);
    settings.engine.phone = options.phone;
    settings.engine.editor = options.editor;
    settings.step = options.step;
    Start(std::move(settings));
    if (options.beforeStart) options.beforeStart(engine());
  }

  // The player's body component, the common case.
  float Body(const std::string& name) { return Float("Player", "PlayerMovement", name); }
  bool BodyFlag(const std::string& name) { return Flag("Player", "PlayerMovement", name); }

  // Moves the player as a tester would: controller off for the move.
  void Place(sd::Vec3 position, float yaw = 0) {
    sd::GameObject& player = Object("Player");
    auto* controller = player.GetComponent<sd::CharacterController>();
    controller->setEnabled(false);
    player.transform().setPosition(position);
    player.transform().setLocalEulerAngles({0, yaw, 0});
    controller->setEnabled(true);
  }
  std::vector<sd::TraceJson> Footsteps() const { return Sounds("Player/Footsteps"); }
};

// The scene frees the player in its second frame; a few more let the body settle on the floor.
inline PlayerRun FreePlayer(RunOptions options = {}) {
  PlayerRun run(std::move(options));
  run.Frames(5);
  return run;
}

}  // namespace playertest
