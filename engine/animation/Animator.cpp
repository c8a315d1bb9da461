/*
 * Runs one object's state machine: code sets parameters, and Advance turns them into at most one
 * transition and then a pose. The controller is constant, so what changes lives here: values_ runs
 * parallel to its parameters, bindings_ to its states and their tracks. Prepare resets both when
 * the controller pointer changes and must run before either is indexed. Bind then finds the parts,
 * and WritePose samples the tracks and hands each value to Apply.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationModule.h"
#include "engine/core/Engine.h"

namespace sd {

void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.field("controller", &Animator::controller).field("unscaledTime", &Animator::unscaledTime).state("state", &Animator::stateName_);
}

void Animator::OnEnable() { engine().module<AnimationModule>().Add(*this); }
void Animator::OnDisable() { engine().module<AnimationModule>().Remove(*this); }

// ---- parameters ------------------------------------------------------------

int Animator::Parameter(int hash, std::string_view label, AnimatorParameterType type) {
  // A value set right after a controller is assigned must land in the new values_; otherwise the
  // next Advance would wipe it with the defaults.
  Prepare();
  const int index = controller ? controller->FindParameter(hash) : -1;
  if (index >= 0 && controller->parameters[index].type == type) return index;
  // Missing and wrongly typed parameters share this list by hash, so a call repeated each frame
  // logs once until the controller changes.
  if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return -1;
  warned_.push_back(hash);
  const std::string name = label.empty() ? "with hash " + std::to_string(hash) : "\"" + std::string(label) + "\"";
  std::string text;
  if (!controller)
    text = "Animator: parameter " + name + " ignored: the animator has no controller";
  else if (index < 0)
    text = "Animator: parameter " + name + " does not exist in " + controller->asset;
  else
    text = "Animator: parameter " + name + " of " + controller->asset + " is a " +
           (type == AnimatorParameterType::Bool ? "trigger, not a bool" : "bool, not a trigger");
  engine().Log(LogLevel::Warning, text, &gameObject());
  return -1;
}

void Animator::SetBool(int id, bool value) {
  if (int i = Parameter(id, {}, AnimatorParameterType::Bool); i >= 0) values_[i] = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(StringToHash(name), name, AnimatorParameterType::Bool); i >= 0) values_[i] = value;
}
bool Animator::GetBool(int id) {
  const int i = Parameter(id, {}, AnimatorParameterType::Bool);
  return i >= 0 && values_[i];
}
bool Animator::GetBool(std::string_view name) {
  const int i = Parameter(StringToHash(name), name, AnimatorParameterType::Bool);
  return i >= 0 && values_[i];
}
void Animator::SetTrigger(int id) {
  if (int i = Parameter(id, {}, AnimatorParameterType::Trigger); i >= 0) values_[i] = true;
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(StringToHash(name), name, AnimatorParameterType::Trigger); i >= 0) values_[i] = true;
}
void Animator::ResetTrigger(int id) {
  if (int i = Parameter(id, {}, AnimatorParameterType::Trigger); i >= 0) values_[i] = false;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(StringToHash(name), name, AnimatorParameterType::Trigger); i >= 0) values_[i] = false;
}

// ---- the machine -----------------------------------------------------------

// A controller assigned anew starts its machine again from its defaults.
void Animator::Prepare() {
  // Compares the pointer, not the contents, so the usual call costs one comparison.
  if (prepared_ == controller.get()) return;
  prepared_ = controller.get();
  values_.clear();
  bindings_.clear();
  warned_.clear();
  state_ = -1;
  stateName_.clear();
  if (!controller) return;
  for (auto& p : controller->parameters) values_.push_back(p.defaultValue);
}

// Parts are found, and their rest poses taken, when the machine first runs.
void Animator::Bind() {
  // Rest values are taken once per controller, not on each entry to a state, so relative tracks do
  // not pile up when a state is entered again.
  for (auto& state : controller->states) {
    auto& row = bindings_.emplace_back();
    for (auto& track : state.tracks) {
      // The entry is added before any check, so that row[i] still matches tracks[i] when a part is
      // missing.
      Binding& b = row.emplace_back();
      GameObject* part = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
      if (!part) {
        engine().Log(LogLevel::Warning,
                     "Animator: " + controller->asset + ": state \"" + state.name + "\" animates a part \"" + track.path +
                         "\" that the object does not have",
                     &gameObject());
        continue;
      }
      if (track.property == TrackProperty::Float) {
        b.floats = FindAnimatedFloat(*part, track.floatName);
        if (!b.floats) {
          engine().Log(LogLevel::Warning,
                       "Animator: " + controller->asset + ": state \"" + state.name + "\": no component of \"" +
                           part->path() + "\" has the float \"" + track.floatName + "\"",
                       &gameObject());
          continue;
        }
        // The value is present, because FindAnimatedFloat has just picked a component that has
        // this name.
        b.rest = {*b.floats->GetAnimatedFloat(track.floatName), 0, 0};
      } else {
        const Transform& t = part->transform();
        b.rest = track.property == TrackProperty::Position ? t.localPosition() : t.localScale();
        b.restRotation = t.localRotation();
      }
      // Set last: a track whose part or float was not found keeps an unset part, and WritePose
      // skips it.
      b.part = part->ref();
    }
  }
}

void Animator::Enter(int state) {
  state_ = state;
  stateName_ = controller->states[state].name;
  stateTime_ = 0;
  stateDone_ = false;
}

void Animator::Advance(float scaledDelta, float unscaledDelta) {
  Prepare();
  if (!controller) return;
  if (bindings_.empty()) Bind();
  // The first state in the file is the start state. A transition can already leave it in this same
  // frame.
  if (state_ < 0) Enter(0);
  const AnimatorTransition* taken = nullptr;
  for (auto& t : controller->transitions) {
    // An any-state transition does not apply when its target is the current state; otherwise a
    // bool left true would restart that state every frame.
    const bool fromHere = t.from == state_ || (t.from == AnimatorTransition::kAnyState && t.to != state_);
    if (fromHere && values_[t.parameter] == t.whenTrue) {
      // The first match in file order wins, so order is priority, and a chain of transitions takes
      // one frame for each step.
      taken = &t;
      break;
    }
  }
  if (taken) {
    // A trigger is cleared only by the transition that uses it; until then it stays set, across
    // frames if need be, unless ResetTrigger clears it.
    if (controller->parameters[taken->parameter].type == AnimatorParameterType::Trigger) values_[taken->parameter] = false;
    Enter(taken->to);
  } else {
    // Time does not move on in the frame of a transition, so the new state's first pose is the one
    // at time 0.
    stateTime_ += unscaledTime ? unscaledDelta : scaledDelta;
  }
  WritePose();
}

void Animator::WritePose() {
  if (stateDone_) return;
  const AnimatorState& state = controller->states[state_];
  float time = stateTime_;
  if (state.loop) {
    // With a length of 1 second, 2.5 seconds samples at 0.5. The reader refuses looping states
    // without length, which would make this NaN.
    time = std::fmod(time, state.length);
  } else if (time >= state.length) {
    time = state.length;
    // A state whose keys all lie at time 0 gets here on its first frame and is also written once.
    stateDone_ = true;  // this last pose is written once, then held
  }
  auto& row = bindings_[state_];
  for (size_t i = 0; i < state.tracks.size(); ++i)
    if (row[i].part.alive()) Apply(state.tracks[i], row[i], state.tracks[i].Sample(time));
}

void Animator::Apply(const AnimationTrack& track, Binding& b, Vec3 v) {
  Transform& t = b.part->transform();
  switch (track.property) {
    case TrackProperty::Position:
      // A relative offset is turned by the rest rotation, so it follows the part's own axes at
      // rest, not its parent's.
      t.setLocalPosition(track.relative ? b.rest + b.restRotation * v : v);
      return;
    case TrackProperty::Rotation:
      t.setLocalRotation(track.relative ? b.restRotation * EulerToQuat(v) : EulerToQuat(v));
      return;
    case TrackProperty::Scale:
      // Relative scale multiplies: rest 2 with a key of 1.5 gives 3.
      t.setLocalScale(track.relative ? b.rest * v : v);
      return;
    case TrackProperty::Float:
      // Relative floats add: rest 0.5 with a key of -0.2 gives 0.3. The component may have gone
      // while its part lives on, hence the second check.
      if (b.floats.alive()) b.floats->SetAnimatedFloat(track.floatName, track.relative ? b.rest.x + v.x : v.x);
      return;
  }
}

SD_REGISTER_COMPONENT(Animator)

}  // namespace sd
