#pragma once
// The one pointer that works an on-screen control from its press to its release. Touches
// and taps may take it; the mouse only on a phone (the desktop's --phone), so that on the
// desktop a click meant for the game never works the touch controls. A second finger on a
// control that is already held is ignored.
#include "engine/core/FieldCodec.h"
#include "engine/ui/PointerHandler.h"

namespace sd {

class Engine;

class ControlPointer {
 public:
  // Takes the press's pointer; false when the control is already held or the pointer may not work it.
  bool Claim(const PointerEvent& press, const Engine& engine);
  // Whether the event comes from the pointer that holds the control.
  bool Holds(const PointerEvent& e) const { return held_ && e.pointerId == id_; }
  bool held() const { return held_; }
  int id() const { return id_; }
  void Release() { held_ = false; }

 private:
  int id_ = 0;
  bool held_ = false;
};

// Shown in dumps as the holding pointer's id, or null; never read from scene files.
template <>
struct FieldCodec<ControlPointer> {
  static void Read(const Json&, ControlPointer&, LoadContext& ctx) {
    ctx.Fail("the holding pointer is not set from scene files");
  }
  static Json Write(const ControlPointer& p) { return p.held() ? Json(p.id()) : Json(); }
};

}  // namespace sd
