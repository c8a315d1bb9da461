#pragma once
// Headless runs of the player prefab: the PlayerTest scene (or a fixture scene that holds
// the prefab), driven frame by frame with queued input, read through the components'
// registered fields and state and through the trace.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Reflection.h"
#include "engine/physics/CharacterController.h"

namespace playertest {

inline const std::string kContent = SIXDOORS_SOURCE_CONTENT_DIR;
inline const std::string kFixtures = SIXDOORS_TEST_FIXTURES "/player";
inline constexpr double kStep = 1.0 / 60.0;

struct RunOptions {
  std::string scene = "PlayerTest";  // a scene of game/scenes, or a fixture scene's path
  double step = kStep;
  bool phone = false;
  bool editor = false;
  // Runs after the scene's objects are created, before anything starts (designer fields).
  std::function<void(sd::Engine&)> beforeStart;
};

class PlayerRun {
 public:
  explicit PlayerRun(RunOptions options = {}) : step_(options.step) {
    sd::HeadlessSettings settings;
    settings.engine.contentDir = kContent;
    settings.engine.project = sd::ProjectSettings::Load(kContent + "/assets/project.json");
    settings.engine.phone = options.phone;
    settings.engine.editor = options.editor;
    settings.scene = options.scene;
    settings.trace = &trace_;
    settings.step = options.step;
    settings.engine.dataDir = ::testing::TempDir() + "/player_data";
    runner_ = std::make_unique<sd::HeadlessRunner>(settings);
    runner_->Start();
    if (options.beforeStart) options.beforeStart(engine());
  }

  sd::Engine& engine() { return runner_->engine(); }
  double step() const { return step_; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine().Frame(step_);
  }
  // Runs frames until `done` holds (checked after each), at most `limit`; the frames it took.
  int FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      engine().Frame(step_);
      if (done()) return i;
    }
    ADD_FAILURE() << "condition not reached in " << limit << " frames";
    return limit;
  }

  // Input arriving with the next frame.
  void Key(const std::string& key, bool down) {
    engine().pendingInput().push_back({down ? sd::InputEvent::Kind::KeyDown : sd::InputEvent::Kind::KeyUp, key});
  }
  void MouseMove(float dx, float dy) {
    engine().pendingInput().push_back({sd::InputEvent::Kind::MouseMove, "", {dx, dy}});
  }
  void Click(const std::string& button = "left") {
    engine().pendingInput().push_back({sd::InputEvent::Kind::MouseDown, button});
    engine().pendingInput().push_back({sd::InputEvent::Kind::MouseUp, button});
  }

  sd::GameObject& Object(const std::string& path) {
    sd::GameObject* o = engine().Find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* c = Object(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no component on " + path);
    return *c;
  }

  // A registered field or state of the component of `type` on `path`, as dumps write it.
  sd::Json State(const std::string& path, const std::string& type, const std::string& name) {
    for (auto& c : Object(path).components())
      if (c->typeName() == type) {
        const sd::FieldInfo* f = c->type().field(name);
        if (!f) throw std::runtime_error(type + " registers no " + name);
        return f->write(*c);
      }
    throw std::runtime_error("no " + type + " on " + path);
  }
  float Float(const std::string& path, const std::string& type, const std::string& name) {
    return State(path, type, name).get<float>();
  }
  bool Flag(const std::string& path, const std::string& type, const std::string& name) {
    return State(path, type, name).get<bool>();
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

  // Trace events written from now on can be read with Events.
  void Mark() { mark_ = trace_.str().size(); }
  std::vector<sd::TraceJson> Events(const std::string& event) const {
    std::vector<sd::TraceJson> out;
    std::istringstream lines(trace_.str().substr(mark_));
    for (std::string line; std::getline(lines, line);) {
      sd::TraceJson j = sd::TraceJson::parse(line);
      if (j["event"] == event) out.push_back(std::move(j));
    }
    return out;
  }
  // One-shots played on one source since the mark.
  std::vector<sd::TraceJson> Sounds(const std::string& source) const {
    std::vector<sd::TraceJson> out;
    for (auto& e : Events("sound"))
      if (e["source"] == source) out.push_back(e);
    return out;
  }
  std::vector<sd::TraceJson> Footsteps() const { return Sounds("Player/Footsteps"); }

 private:
  double step_;
  std::ostringstream trace_;
  std::unique_ptr<sd::HeadlessRunner> runner_;
  size_t mark_ = 0;
};

// The scene frees the player in its second frame; a few more let the body settle on the floor.
inline PlayerRun FreePlayer(RunOptions options = {}) {
  PlayerRun run(std::move(options));
  run.Frames(5);
  return run;
}

}  // namespace playertest
