#pragma once
// Named floats that a component lets animation drive: a canvas group's or an image's
// "alpha", a camera's "fieldOfView". Animator clips and tween animations find the first
// component of a part that has the name and write through it, so fading stays generic.
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"

namespace sd {

class AnimatedFloats {
 public:
  virtual ~AnimatedFloats() = default;
  // The value, or nothing when this component has no float of that name.
  virtual std::optional<float> GetAnimatedFloat(std::string_view name) const = 0;
  // False when this component has no float of that name.
  virtual bool SetAnimatedFloat(std::string_view name, float value) = 0;
};

// The first component of `object` that has the float `name`, or an unset reference.
Ref<AnimatedFloats> FindAnimatedFloat(const GameObject& object, std::string_view name);

}  // namespace sd
