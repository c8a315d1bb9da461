#include "engine/backend/PlatformModules.h"

#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Services.h"
#include "engine/ui/UiModule.h"

namespace sd {

void AddPlatformModules(Engine& engine, const ServiceOptions& services) {
  // Input first: the UI routes pointers after the frame's keys and axes are known.
  engine.AddModule<InputModule>(engine);
  engine.AddModule<UiModule>(engine);
  engine.AddModule<PhysicsModule>();
  engine.AddModule<RenderModule>(engine);
  engine.AddModule<Services>(engine, services);
}

}  // namespace sd
