/*
 * Finds the first component, in the object's order, that is not destroyed and has the named float,
 * with its life in the reference.
 */
#include "engine/animation/AnimatedFloats.h"

namespace sd {

Ref<AnimatedFloats> FindAnimatedFloat(const GameObject& object, std::string_view name) {
  for (auto& component : object.components()) {
    auto* floats = dynamic_cast<AnimatedFloats*>(component.get());
    if (floats && !component->destroyed() && floats->GetAnimatedFloat(name))
      return Ref<AnimatedFloats>(floats, component->life());
  }
  return {};
}

}  // namespace sd
