#pragma once
// A control that runs onClick when pressed and released over it. It is hit through an
// image on its object or below it.
#include "engine/core/EventList.h"
#include "engine/core/Reflection.h"
#include "engine/ui/PointerHandler.h"

namespace sd {

class Button : public Component, public PointerHandler {
  SD_COMPONENT(Button)
 public:
  EventList onClick;
  bool interactable = true;

  bool IsInteractable() const override { return interactable; }
  void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace sd
