/*
 * Plays tweens out of a pool of reused slots. Create fills a slot and appends its index to the
 * play order; each late update walks that order, advancing, applying and completing tweens, then
 * reclaims the dead ones. Kill only marks a slot and lists it, so a setter or callback that kills
 * its own tween is not destroyed while it runs.
 */
#include "engine/tween/TweenModule.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace sd {

Tween TweenModule::Create(TweenSlot settings) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  TweenSlot& slot = slots_[index];
  // Raised at each reuse, so handles to the slot's previous tween stop matching in Get: after a
  // handle with generation 1, the next tween here has 2.
  settings.generation = slot.generation + 1;
  settings.alive = true;
  slot = std::move(settings);
  order_.push_back(index);
  return Tween(index, slot.generation);
}

TweenSlot* TweenModule::Get(uint32_t index, uint32_t generation) {
  if (index >= slots_.size()) return nullptr;
  TweenSlot& slot = slots_[index];
  if (!slot.alive || slot.generation != generation) return nullptr;
  if (TargetGone(slot)) {
    Kill(index);
    return nullptr;
  }
  return &slot;
}

bool TweenModule::TargetGone(const TweenSlot& slot) {
  return (slot.target && !slot.target->alive) || (slot.ownerLife && !slot.ownerLife->alive);
}

void TweenModule::Restart(TweenSlot& slot) {
  // A tween that has not played yet must take its start value first, or Apply would write the
  // zeros `from` begins with.
  if (!slot.started) Startup(slot);
  slot.elapsed = 0;
  slot.completed = false;
  slot.paused = false;
  Apply(slot, 0);
}

void TweenModule::Kill(uint32_t index) {
  TweenSlot& slot = slots_[index];
  // A second kill must not list the index again: the slot would enter free_ twice and be given to
  // two tweens.
  if (!slot.alive) return;
  slot.alive = false;
  killed_.push_back(index);
}

void TweenModule::OnLateUpdate() {
  const TimeState& time = engine_.time();
  // Tweens made by callbacks during this pass join the end of the order and wait for the next.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = order_[i];
    TweenSlot& slot = slots_[index];
    if (!slot.alive || slot.paused || slot.completed) continue;
    if (TargetGone(slot)) {
      Kill(index);
      continue;
    }
    try {
      Advance(slot, slot.unscaled ? time.unscaledDeltaTime : time.deltaTime);
      // The setter may have killed the tween, which then ends without its completion callback.
      if (slot.alive && slot.completed) Complete(index, slot);
    } catch (...) {
      // A value that can no longer be read or written ends its tween.
      engine_.ReportException(slot.owner && slot.ownerLife->alive ? slot.owner : nullptr, std::current_exception());
      Kill(index);
    }
  }
  Reclaim();
}

void TweenModule::Advance(TweenSlot& slot, float delta) {
  slot.elapsed += delta;
  if (slot.elapsed < slot.delay) return;
  if (!slot.started) Startup(slot);
  // With a delay of 0.5 and a duration of 2, an elapsed time of 1.5 gives 0.5. A zero duration
  // goes straight to the end without dividing.
  float t = slot.duration > 0 ? (slot.elapsed - slot.delay) / slot.duration : 1;
  if (t >= 1) {
    t = 1;
    slot.completed = true;
  }
  Apply(slot, t);
}

void TweenModule::Startup(TweenSlot& slot) {
  slot.started = true;
  if (slot.hasFrom) return;
  if (slot.kind == TweenKind::Float)
    slot.from = {slot.getFloat(), 0, 0};
  else
    slot.from = slot.getVec3();
}

void TweenModule::Apply(TweenSlot& slot, float t) {
  switch (slot.kind) {
    case TweenKind::Float:
      slot.setFloat(LerpUnclamped(slot.from.x, slot.to.x, EaseValue(slot.ease, t)));
      return;
    case TweenKind::Vec3:
      slot.setVec3(slot.from + (slot.to - slot.from) * EaseValue(slot.ease, t));
      return;
    case TweenKind::Punch:
      slot.setVec3(t >= 1 ? slot.from : slot.from + slot.to * PunchOffset(t, slot.vibrato, slot.elasticity));
      return;
  }
}

void TweenModule::Complete(uint32_t index, TweenSlot& slot) {
  if (slot.onComplete) {
    // Caught here because the catch in OnLateUpdate kills the tween; this way one with autoKill
    // off can still be restarted after its callback throws.
    try {
      slot.onComplete();
    } catch (...) {
      engine_.ReportException(slot.owner && slot.ownerLife->alive ? slot.owner : nullptr, std::current_exception());
    }
  }
  // The callback may have restarted or killed its own tween.
  if (slot.alive && slot.completed && slot.autoKill) Kill(index);
}

void TweenModule::Reclaim() {
  if (killed_.empty()) return;
  // Dead indices must leave order_ before their slots are freed, or a reused slot would be listed
  // twice and advance twice a frame.
  order_.erase(std::remove_if(order_.begin(), order_.end(), [this](uint32_t index) { return !slots_[index].alive; }),
               order_.end());
  for (uint32_t index : killed_) {
    TweenSlot& slot = slots_[index];
    // The reset releases the stored functions and tokens, but the generation has to survive it, or
    // old handles would match the slot's next tween.
    const uint32_t generation = slot.generation;
    slot = TweenSlot{};
    slot.generation = generation;
    free_.push_back(index);
  }
  killed_.clear();
}

// Each half wave of the sine is one swing, and 1 - t shrinks them towards the end. With vibrato
// 10, t = 0.05 gives 0.95, and t = 0.15 gives -0.85 at elasticity 1 or 0 at elasticity 0.
float PunchOffset(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  float swing = std::sin(3.14159265358979323846f * static_cast<float>(vibrato < 1 ? 1 : vibrato) * t);
  if (swing < 0) swing *= Clamp01(elasticity);
  return swing * (1 - t);
}

}  // namespace sd
