#pragma once
// The physics module: colliders enter its world as they are switched on. Colliders
// follow their objects at the start of each frame and at every physics step; a collider
// switched on enters where its object is, and a character controller's Move takes effect
// at once. Trigger contacts are reported once per physics step (scaled time, project.json's
// physicsStep), so a time scale of 0 holds them.
#include <memory>

#include "engine/core/Engine.h"

namespace sd {

class PhysicsWorld;
class TriggerEvents;

class PhysicsModule : public EngineModule {
 public:
  explicit PhysicsModule(Engine& engine);
  ~PhysicsModule() override;

  void OnFrameBegin() override;
  void OnFixedStep(float step) override;

  PhysicsWorld& world() { return *world_; }

 private:
  Engine& engine_;
  std::unique_ptr<PhysicsWorld> world_;
  std::unique_ptr<TriggerEvents> triggers_;
};

}  // namespace sd
