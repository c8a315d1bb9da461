#pragma once
// A control that runs onClick when pressed and released over it. It is hit through an
// image on its object or below it. A shortcut key (an SDL key name, "Escape") presses it
// as a click at its centre would: only while the pointer could reach it there.
#include <string>

#include "engine/core/EventList.h"
#include "engine/core/Reflection.h"
#include "engine/ui/PointerHandler.h"

namespace sd {

class Button : public Component, public PointerHandler {
  SD_COMPONENT(Button)
 public:
  EventList onClick;
  bool interactable = true;
  std::string shortcutKey;  // empty: none

  bool IsInteractable() const override { return interactable; }
  void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
  void OnValidate(LoadContext& ctx) override;
};

}  // namespace sd
