#pragma once
// A control that takes the pointer: buttons, sliders, scroll views, event triggers and
// the on-screen touch controls. A component implements the calls it cares about.
//
// Routing: a press goes to the topmost image that catches the pointer under it; the
// control is the nearest PointerHandler on that image's object or above it. Down, up
// and click go to that control (click when the release is over the same control), drags
// to the nearest handler that HandlesDrag (past the drag threshold, or from the first
// move when it took the press itself and DragsFromPress), enter and exit to every
// handler on the way up.
// A control that is not interactable (itself or through a canvas group) gets nothing,
// and the press does not reach what lies below either.
#include "engine/core/Math.h"

namespace sd {

class UiModule;

struct PointerEvent {
  int pointerId = 0;       // UiModule::kMousePointer, UiModule::kTapPointer, or a touch id (0 and up)
  Vec2 position{0, 0};     // pixels from the top left
  Vec2 delta{0, 0};        // since the pointer's last event, pixels (y down)
  Vec2 pressPosition{0, 0};
  UiModule* ui = nullptr;  // for the controls' rect lookups
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool IsInteractable() const { return true; }
  // Whether the control follows a drag (the drag then stops being a click elsewhere).
  virtual bool HandlesDrag() const { return false; }
  // Whether a drag of a press this control took starts with the first move rather than
  // past the drag threshold (joysticks and touchpads follow the finger from the press).
  virtual bool DragsFromPress() const { return false; }
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
};

}  // namespace sd
