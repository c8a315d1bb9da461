#pragma once
// The platform a game scene expects: input, UI, physics, rendering model and the outside services.
// Modules that add themselves on first use (tweens, animation, audio, saves) are not listed.
#include "engine/core/Engine.h"
#include "engine/services/ServiceOptions.h"

namespace sd {

// Call once, after the backend's own first module (the scenario player), before any scene loads.
void AddPlatformModules(Engine& engine, const ServiceOptions& services);

}  // namespace sd
