#include "engine/backend/GameRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/EngineModules.h"
#include "engine/backend/headless/ScenarioCheck.h"

namespace sd {

GameRunner::GameRunner(RunSettings settings, Scenario scenario)
    : settings_(std::move(settings)),
      engine_(std::make_unique<Engine>(settings_.engine,
                                       EngineModules({std::move(scenario), settings_.controllerType, settings_.services}))),
      player_(&engine_->module<ScenarioPlayer>()) {
  // On before the first scene loads, so its `scene` event is the trace's first line.
  engine_->trace().SetOutput(settings_.trace);
}

void GameRunner::Start() {
  const Scenario& scenario = player_->scenario();
  if (NamesObjects(scenario)) CheckScenario(scenario, ScenarioTargets(engine_->sceneLoader(), settings_.scene));
  engine_->LoadSceneNow(settings_.scene);
}

std::optional<long long> GameRunner::frameLimit() const {
  std::optional<long long> limit = settings_.frames;
  if (settings_.seconds) {
    // The first frame whose real time (frames times the step) reaches the given seconds.
    const auto bySeconds = std::max(1LL, static_cast<long long>(std::ceil(*settings_.seconds / settings_.step - 1e-9)));
    limit = limit ? std::min(*limit, bySeconds) : bySeconds;
  }
  return limit;
}

RunEnd GameRunner::Run() {
  if (end_) return *end_;
  const std::optional<long long> limit = frameLimit();
  while (!engine_->quitRequested() && !(limit && engine_->time().frameCount >= *limit)) engine_->Frame(settings_.step);
  if (engine_->quitRequested()) engine_->trace().Emit("quit", std::vector<TraceField>{});
  end_ = engine_->quitRequested() ? RunEnd::Quit : RunEnd::FrameLimit;
  return *end_;
}

}  // namespace sd
