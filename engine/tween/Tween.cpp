/*
 * Implements tween handles and the functions that make tweens. A maker fills a TweenSlot with its
 * accessors, end value and target life, and the TweenModule stores it and returns a handle. Each
 * handle call then looks its slot up again by index and generation, and does nothing when the
 * tween has ended, so handles can be copied and kept freely.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenModule.h"

namespace sd {

TweenSlot* Tween::slot() const {
  // Create hands out the slot's generation plus one, so a slot's first tween has 1 and a default
  // handle matches none.
  if (generation_ == 0) return nullptr;
  // A handle may outlive its engine.
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->module<TweenModule>().Get(index_, generation_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenSlot* s = slot()) s->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenSlot* s = slot()) s->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (TweenSlot* s = slot()) s->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool freeOnComplete) {
  if (TweenSlot* s = slot()) s->autoKill = freeOnComplete;
  return *this;
}

Tween& Tween::SetFrom(float start) { return SetFrom(Vec3(start, 0, 0)); }

// Startup skips the getter once hasFrom is set. On a tween that has already started, the new value
// counts from the next Apply.
Tween& Tween::SetFrom(Vec3 start) {
  if (TweenSlot* s = slot()) {
    s->from = start;
    s->hasFrom = true;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenSlot* s = slot()) s->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetLink(Component& owner) {
  if (TweenSlot* s = slot()) {
    // The life token is stored beside the raw pointer because the pointer may be used only while
    // that token is alive.
    s->owner = &owner;
    s->ownerLife = owner.life();
  }
  return *this;
}

Tween& Tween::Pause() {
  if (TweenSlot* s = slot()) s->paused = true;
  return *this;
}

Tween& Tween::Play() {
  if (TweenSlot* s = slot()) s->paused = false;
  return *this;
}

void Tween::Restart() {
  if (TweenSlot* s = slot()) Engine::Current().module<TweenModule>().Restart(*s);
}

void Tween::Kill() {
  // TweenModule::Kill takes a bare index, so the generation must be checked first, or an old
  // handle would end whichever tween now uses the slot.
  if (slot()) Engine::Current().module<TweenModule>().Kill(index_);
}

bool Tween::active() const { return slot() != nullptr; }

// Also true during the delay, since a waiting tween is neither paused nor completed.
bool Tween::playing() const {
  const TweenSlot* s = slot();
  return s && !s->paused && !s->completed;
}

bool Tween::completed() const {
  const TweenSlot* s = slot();
  return s && s->completed;
}

namespace {

// A negative or NaN duration becomes 0, which Advance completes as soon as the delay is over.
float NonNegative(float seconds) { return seconds > 0 ? seconds : 0; }

Tween Create(TweenSlot settings) { return Engine::Current().module<TweenModule>().Create(std::move(settings)); }

}  // namespace

Tween TweenFloat(LifeToken target, FloatGetter get, FloatSetter set, float end, float duration) {
  TweenSlot s;
  s.kind = TweenKind::Float;
  s.getFloat = std::move(get);
  s.setFloat = std::move(set);
  // A float travels in x; Apply reads no other component for this kind.
  s.to = {end, 0, 0};
  s.duration = NonNegative(duration);
  s.target = std::move(target);
  return Create(std::move(s));
}

Tween TweenVec3(LifeToken target, Vec3Getter get, Vec3Setter set, Vec3 end, float duration) {
  TweenSlot s;
  s.kind = TweenKind::Vec3;
  s.getVec3 = std::move(get);
  s.setVec3 = std::move(set);
  s.to = end;
  s.duration = NonNegative(duration);
  s.target = std::move(target);
  return Create(std::move(s));
}

Tween TweenScale(Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  // The accessors hold a raw Transform pointer, so the object's life is passed as the target: the
  // module checks it before calling them.
  return TweenVec3(
      t->gameObject().life(), [t] { return t->localScale(); }, [t](Vec3 v) { t->setLocalScale(v); }, end, duration);
}

Tween TweenLocalPosition(Transform& transform, Vec3 end, float duration) {
  Transform* t = &transform;
  return TweenVec3(
      t->gameObject().life(), [t] { return t->localPosition(); }, [t](Vec3 v) { t->setLocalPosition(v); }, end,
      duration);
}

Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  TweenSlot s;
  s.kind = TweenKind::Punch;
  s.getVec3 = [t] { return t->localScale(); };
  s.setVec3 = [t](Vec3 v) { t->setLocalScale(v); };
  // For this kind `to` is an offset added to the start scale, not an end value.
  s.to = punch;
  s.vibrato = vibrato;
  s.elasticity = elasticity;
  s.duration = NonNegative(duration);
  s.target = t->gameObject().life();
  return Create(std::move(s));
}

}  // namespace sd
