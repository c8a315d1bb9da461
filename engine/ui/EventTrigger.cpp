/*
 * Binds the four pointer event lists to named fields, so that scene data can fill what the
 * handlers invoke.
 */
#include "engine/ui/EventTrigger.h"

namespace sd {

void EventTrigger::Reflect(TypeBuilder<EventTrigger>& t) {
  t.field("pointerDown", &EventTrigger::pointerDown)
      .field("pointerUp", &EventTrigger::pointerUp)
      .field("pointerEnter", &EventTrigger::pointerEnter)
      .field("pointerExit", &EventTrigger::pointerExit);
}

SD_REGISTER_COMPONENT(EventTrigger)

}  // namespace sd
