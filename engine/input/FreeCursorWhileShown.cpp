#include "engine/input/FreeCursorWhileShown.h"

#include "engine/input/InputModule.h"

namespace sd {

void FreeCursorWhileShown::Reflect(TypeBuilder<FreeCursorWhileShown>&) {}

void FreeCursorWhileShown::OnEnable() { engine().module<InputModule>().HoldCursorReleased(true); }

// Also when the scene unloads, which destroys it.
void FreeCursorWhileShown::OnDisable() { engine().module<InputModule>().HoldCursorReleased(false); }

SD_REGISTER_COMPONENT(FreeCursorWhileShown)

}  // namespace sd
