#pragma once
// Scene-set event lists for the pointer going down, up, onto and off its object (the
// on-screen sprint control's hover operations are bound through one).
#include "engine/core/EventList.h"
#include "engine/core/Reflection.h"
#include "engine/ui/PointerHandler.h"

namespace sd {

class EventTrigger : public Component, public PointerHandler {
  SD_COMPONENT(EventTrigger)
 public:
  EventList pointerDown;
  EventList pointerUp;
  EventList pointerEnter;
  EventList pointerExit;

  void OnPointerDown(const PointerEvent&) override { pointerDown.Invoke(); }
  void OnPointerUp(const PointerEvent&) override { pointerUp.Invoke(); }
  void OnPointerEnter(const PointerEvent&) override { pointerEnter.Invoke(); }
  void OnPointerExit(const PointerEvent&) override { pointerExit.Invoke(); }
};

}  // namespace sd
