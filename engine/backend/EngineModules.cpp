#include "engine/backend/EngineModules.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/ScenarioPlayer.h"
#include "engine/device/DeviceModule.h"
#include "engine/input/InputModule.h"
#include "engine/localization/LocalizationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/save/SaveModule.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UiModule.h"

namespace sd {

namespace {

void AddEngineModules(Engine& engine, ModuleSettings& settings) {
  // The scenario's steps queue input before anything reads the frame's input.
  engine.AddModule<ScenarioPlayer>(engine, std::move(settings.scenario), std::move(settings.controllerType));
  // Input first: the UI routes pointers after the frame's keys and axes are known.
  engine.AddModule<InputModule>(engine);
  engine.AddModule<UiModule>(engine);
  engine.AddModule<PhysicsModule>(engine);
  // Answers of the outside services arrive at the start of a frame, before any sound advances.
  engine.AddModule<Services>(engine, std::move(settings.services));
  engine.AddModule<DeviceModule>(engine);
  engine.AddModule<SaveModule>(engine);
  engine.AddModule<LocalizationModule>(engine);
  // Tweens, then animators (rig weights tweened this frame take effect at once), then the
  // cameras take the virtual camera's place and lens as they now stand.
  engine.AddModule<TweenModule>(engine);
  engine.AddModule<AnimationModule>(engine);
  engine.AddModule<RenderModule>();
  // Last in the frame: the listener has made this frame's move.
  engine.AddModule<AudioSystem>(engine);
}

}  // namespace

ModuleList EngineModules(ModuleSettings settings) {
  return [settings = std::move(settings)](Engine& engine) mutable { AddEngineModules(engine, settings); };
}

}  // namespace sd
