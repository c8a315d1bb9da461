#pragma once
// Holds the cursor free and visible while its object is shown, so that the buttons of a
// menu can be clicked even where play has captured the mouse; when it is hidden, the
// cursor goes back to what the game set. Put it on the menu panels that need a pointer.
#include "engine/core/Reflection.h"

namespace sd {

class FreeCursorWhileShown : public Component {
  SD_COMPONENT(FreeCursorWhileShown)
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sd
