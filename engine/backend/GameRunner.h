#pragma once
// A run of the game, whichever backend steps it: the engine with its modules, the scenario
// player, the first scene and the trace. Stepped alone it is the headless backend (no
// window, no sound device, every frame the same fixed step); the desktop wraps it. The same
// settings and scenario give the same trace, byte for byte.
//
//   GameRunner runner(settings, LoadScenarioFile(path, settings.step));
//   runner.Start();   // checks the scenario, loads the first scene
//   runner.Run();     // frames until a limit or a quit
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/backend/headless/Scenario.h"
#include "engine/backend/headless/ScenarioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/services/ServiceOptions.h"

namespace sd {

struct RunSettings {
  EngineConfig engine;                // content, project settings, seed, platform facts
  std::string scene;                  // a scene's name or a scene file's path
  double step = 1.0 / 60.0;           // real seconds a frame
  std::optional<long long> frames;    // stop after this many frames
  std::optional<double> seconds;      // stop after the first frame whose real time reaches this
  std::ostream* trace = nullptr;      // where the trace goes; null: no trace
  std::string controllerType = "CharacterController";  // switched off around place steps
  ServiceOptions services;
};

enum class RunEnd { FrameLimit, Quit };

class GameRunner {
 public:
  explicit GameRunner(RunSettings settings, Scenario scenario = {});

  // Checks the scenario's paths and operations against the scenes, then loads the first
  // scene with the trace on. Throws ScenarioError (then nothing of the scene has run) or
  // LoadError for the scene.
  void Start();
  // Runs frames until the frame limit, or a quit (a scenario's quit step, or the game's),
  // which ends the frame it came in and adds a `quit` event. With neither limit nor quit
  // step, only the game's quit ends the run.
  RunEnd Run();

  // The last frame of the run, when --frames or --seconds set one.
  std::optional<long long> frameLimit() const;
  Engine& engine() { return *engine_; }
  const ScenarioPlayer& player() const { return *player_; }

 private:
  RunSettings settings_;
  std::unique_ptr<Engine> engine_;
  ScenarioPlayer* player_ = nullptr;
  std::optional<RunEnd> end_;
};

}  // namespace sd
