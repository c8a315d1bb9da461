#pragma once
// Keeps every tween of the engine and advances them once a frame, after the components'
// updates and sequences. Slots are reused, so a steady game makes and restarts tweens
// without touching the heap.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace sd {

enum class TweenKind : uint8_t { Float, Vec3, Punch };

struct TweenSlot {
  uint32_t generation = 0;
  bool alive = false;
  TweenKind kind = TweenKind::Float;
  bool paused = false;
  bool completed = false;
  bool started = false;  // start value taken
  bool hasFrom = false;
  bool autoKill = true;
  bool unscaled = false;
  Ease ease = Ease::OutQuad;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;  // delay included
  Vec3 from{0, 0, 0};
  Vec3 to{0, 0, 0};  // the punch, for a punch
  int vibrato = 10;
  float elasticity = 1;
  FloatGetter getFloat;
  FloatSetter setFloat;
  Vec3Getter getVec3;
  Vec3Setter setVec3;
  std::function<void()> onComplete;
  LifeToken target;
  LifeToken ownerLife;
  Component* owner = nullptr;
};

class TweenModule : public EngineModule {
 public:
  explicit TweenModule(Engine& engine) : engine_(engine) {}

  Tween Create(TweenSlot settings);
  // The live tween of a handle; one whose target is gone is killed and yields null.
  TweenSlot* Get(uint32_t index, uint32_t generation);
  void Restart(TweenSlot& slot);
  void Kill(uint32_t index);

  void OnLateUpdate() override;

 private:
  static bool TargetGone(const TweenSlot& slot);
  void Advance(TweenSlot& slot, float delta);
  void Startup(TweenSlot& slot);
  void Apply(TweenSlot& slot, float t);
  void Complete(uint32_t index, TweenSlot& slot);
  void Reclaim();

  Engine& engine_;
  std::deque<TweenSlot> slots_;  // a deque: callbacks may add tweens while one runs
  std::vector<uint32_t> order_;  // live slots in the order their tweens were made
  std::vector<uint32_t> free_;
  std::vector<uint32_t> killed_;  // freed after the tick, never while a callback runs
};

// How far a punch stands out from its start at progress t (0..1); 0 at both ends.
float PunchOffset(float t, int vibrato, float elasticity);

}  // namespace sd
