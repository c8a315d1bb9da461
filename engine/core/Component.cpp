/*
 * Passes a component's requests on to its engine and keeps the state that tells whether it is
 * enabled and alive.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace sd {

Component::Component() : life_(std::make_shared<Life>()) {}

// The life record is shared, so holders of the token can still read it after the component is
// gone.
Component::~Component() { life_->alive = false; }

const std::string& Component::typeName() const { return type().name; }

Transform& Component::transform() const { return owner_->transform(); }

// Without an owner that has an engine, the current one is used; Current throws when none is
// running.
Engine& Component::engine() const {
  if (owner_ && owner_->engine()) return *owner_->engine();
  return Engine::Current();
}

void Component::setEnabled(bool enabled) {
  // Setting the same value again stops here, so the engine hears of real changes only.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ && owner_->engine()) owner_->engine()->OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !pendingDestroy_ && owner_ && owner_->activeInHierarchy(); }

SequenceHandle Component::StartSequence(Sequence sequence) { return engine().sequences().Start(this, std::move(sequence)); }

void Component::StopSequence(const SequenceHandle& handle) { engine().sequences().Stop(handle); }

void Component::StopAllSequences() { engine().sequences().StopOwnedBy(this); }

void Component::Invoke(std::string_view operation, float delay) { engine().Invoke(*this, operation, delay); }

}  // namespace sd
