#pragma once
// Every module of a run, created at start-up in one list whose order is the frame order:
// each hook (frame begin, fixed step, late update, frame end) runs the modules in this
// order. Reach one with engine.module<M>().
//
//   sd::Engine engine(config, sd::EngineModules());
#include <string>

#include "engine/backend/headless/Scenario.h"
#include "engine/core/Engine.h"
#include "engine/services/ServiceOptions.h"

namespace sd {

struct ModuleSettings {
  Scenario scenario;  // the steps the scenario player runs at the start of their frames
  std::string controllerType = "CharacterController";  // switched off around a scenario's place steps
  ServiceOptions services;
};

// The list, for the engine's constructor.
ModuleList EngineModules(ModuleSettings settings = {});

}  // namespace sd
