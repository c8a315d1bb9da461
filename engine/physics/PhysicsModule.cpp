/*
 * Syncs colliders with their objects at frame start, and again before each physics step's trigger
 * pass so that contacts use current positions.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerEvents.h"

namespace sd {

PhysicsModule::PhysicsModule(Engine& engine)
    : engine_(engine), world_(std::make_unique<PhysicsWorld>()), triggers_(std::make_unique<TriggerEvents>()) {}

// Defined here because the unique_ptr members need their complete types to be destroyed.
PhysicsModule::~PhysicsModule() = default;

void PhysicsModule::OnFrameBegin() { world_->SyncAll(); }

void PhysicsModule::OnFixedStep(float) {
  world_->SyncAll();
  triggers_->Step(*world_, engine_);
}

}  // namespace sd
