#pragma once
// Plays an object's state machine (an AnimatorController asset) from its parameters: bools
// and triggers set by code, by hash (computed once with StringToHash) or by name. Each
// state's clip poses parts of the object; a clip that does not loop plays once and holds its
// last pose without writing again until the state changes. An unknown parameter is logged
// once as a warning and ignored. The animator keeps its state and parameters while switched
// off.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedFloats.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Reflection.h"

namespace sd {

class Animator : public Component {
  SD_COMPONENT(Animator)

 public:
  AnimatorControllerAsset controller;
  bool unscaledTime = false;  // plays on through a pause

  static int StringToHash(std::string_view name) { return AnimatorParameterHash(name); }

  void SetBool(int id, bool value);
  void SetBool(std::string_view name, bool value);
  bool GetBool(int id);
  bool GetBool(std::string_view name);
  void SetTrigger(int id);
  void SetTrigger(std::string_view name);
  void ResetTrigger(int id);
  void ResetTrigger(std::string_view name);

  // The current state's name; empty before the first frame.
  const std::string& stateName() const { return stateName_; }

  // One frame of the machine: the animation module calls it after the frame's updates.
  void Advance(float scaledDelta, float unscaledDelta);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding {
    Ref<GameObject> part;
    Ref<AnimatedFloats> floats;
    Vec3 rest{0, 0, 0};
    Quat restRotation{1, 0, 0, 0};
  };

  // The parameter's index when it exists with that type; otherwise warns once and gives -1.
  int Parameter(int hash, std::string_view label, AnimatorParameterType type);
  void Prepare();
  void Bind();
  void Enter(int state);
  void WritePose();
  void Apply(const AnimationTrack& track, Binding& binding, Vec3 value);

  const AnimatorController* prepared_ = nullptr;
  std::vector<bool> values_;  // by parameter
  std::vector<std::vector<Binding>> bindings_;  // by state, then track
  std::vector<int> warned_;  // hashes already warned about
  int state_ = -1;
  float stateTime_ = 0;
  bool stateDone_ = false;
  std::string stateName_;
};

}  // namespace sd
