#pragma once
// An animator's state machine, read from an asset file (game/assets/animation/NAME.json):
// boolean and trigger parameters, states whose clips move, turn, scale or fade parts of the
// object over time, and transitions taken when a bool turns true or false or a trigger is set.
// The format is in docs/formats.md.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

namespace sd {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  int hash = 0;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultValue = false;
};

enum class TrackProperty { Position, Rotation, Scale, Float };

struct AnimationKey {
  float time = 0;
  Vec3 value{0, 0, 0};  // a float property uses x
};

// One property of one part (a child by path; "" is the animator's own object) over time.
struct AnimationTrack {
  std::string path;
  TrackProperty property = TrackProperty::Position;
  std::string floatName;  // for Float
  // Relative values add to the part's pose when the animator first runs: positions are
  // offsets along the part's own axes, rotations turn it further, scales multiply it.
  bool relative = false;
  std::vector<AnimationKey> keys;  // sorted by time, at least one

  // Linear between keys; held before the first and after the last.
  Vec3 Sample(float time) const;
};

struct AnimatorState {
  std::string name;
  bool loop = false;
  float length = 0;  // the last key's time over all tracks
  std::vector<AnimationTrack> tracks;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  int parameter = 0;
  bool whenTrue = true;  // a trigger always fires when set
};

struct AnimatorController {
  std::string asset;  // "animation/door.json", as scene files name it
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;  // the first is where the machine starts
  std::vector<AnimatorTransition> transitions;  // tried in order

  // The parameter's index, or -1.
  int FindParameter(int hash) const;
};

// 32-bit FNV-1a of the name: the id by which code addresses a parameter.
int AnimatorParameterHash(std::string_view name);

// Reads a controller file; `asset` is its path under game/assets ("animation/door.json").
// A broken file throws LoadError naming it and what is wrong where.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& fullPath, const std::string& asset);

using AnimatorControllerAsset = std::shared_ptr<const AnimatorController>;

// A scene field: {"asset": "animation/door.json"}, or null for none.
template <>
struct FieldCodec<AnimatorControllerAsset> {
  static void Read(const Json& j, AnimatorControllerAsset& v, LoadContext& ctx);
  static Json Write(const AnimatorControllerAsset& v);
};

}  // namespace sd
