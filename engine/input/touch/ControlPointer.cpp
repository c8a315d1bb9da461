/*
 * Decides which press may take a control: the first one wins, and later ones fail until Release
 * clears held_.
 */
#include "engine/input/touch/ControlPointer.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiModule.h"

namespace sd {

bool ControlPointer::Claim(const PointerEvent& press, const Engine& engine) {
  if (held_) return false;
  if (press.pointerId == UiModule::kMousePointer && !engine.config().phone) return false;
  id_ = press.pointerId;
  held_ = true;
  return true;
}

}  // namespace sd
