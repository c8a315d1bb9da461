#pragma once
// A button on the screen pressed by a finger (or the mouse on a phone). GetButtonDown is
// true in exactly one frame per press: the frame after the one whose input brought the
// press, whatever order the components and the input arrive in. GetButton and
// GetButtonUp follow the same one-frame delay, so the three always agree. While it is
// held, the image on its object is tinted by pressedColor.
#include "engine/core/Reflection.h"
#include "engine/input/touch/ControlPointer.h"
#include "engine/ui/PointerHandler.h"

namespace sd {

class OnScreenButton : public Component, public PointerHandler {
  SD_COMPONENT(OnScreenButton)
 public:
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};

  // Shows the button: activates its object when it is inactive.
  void Enable();
  // Hides the button: clears its pressed state (no down or up follows), restores its
  // untouched look and deactivates its object.
  void Disable();

  bool GetButtonDown() const;
  bool GetButton() const;
  bool GetButtonUp() const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override { Clear(); }

 private:
  // The presses and releases that arrived in one frame; they show in the frame after.
  struct Batch {
    long long frame = -1;
    bool down = false;
    bool up = false;
    bool heldBefore = false;  // held when the frame's first event arrived
  };

  Batch& CurrentBatch();
  // The batch that shows in this frame, or null.
  const Batch* Shown() const;
  void SetLook(bool pressed);
  void Clear();

  ControlPointer pointer_;  // held from the press to the release, as the input arrives
  Batch batch_;
  Batch previous_;
  Color untouchedColor_;
};

}  // namespace sd
