#pragma once
// Runs the animators, then the aim constraints, once a frame after the components'
// updates, sequences and tweens, so that rig weights tweened this frame take effect at once.
#include <vector>

#include "engine/core/Engine.h"

namespace sd {

class Animator;
class MultiAimConstraint;

class AnimationModule : public EngineModule {
 public:
  explicit AnimationModule(Engine& engine) : engine_(engine) {}

  void Add(Animator& animator) { animators_.push_back(&animator); }
  void Remove(Animator& animator);
  void Add(MultiAimConstraint& constraint) { constraints_.push_back(&constraint); }
  void Remove(MultiAimConstraint& constraint);

  void OnLateUpdate() override;

 private:
  template <class T>
  static void Compact(std::vector<T*>& list);

  Engine& engine_;
  // Removal leaves a null while a frame runs through the list.
  std::vector<Animator*> animators_;
  std::vector<MultiAimConstraint*> constraints_;
};

}  // namespace sd
