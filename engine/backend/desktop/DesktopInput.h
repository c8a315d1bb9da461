#pragma once
// The player's keyboard, mouse and touches as the engine takes them: SDL events become
// InputEvents with the names and units scenarios use (SDL key names, "left"/"right"
// buttons, motion in pixels with positive y up, positions in drawable pixels from the
// top left). Touches get small ids of their own, from 0, so they never meet the mouse's.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/InputEvent.h"

union SDL_Event;

namespace sd {

class DesktopInput {
 public:
  // Appends what `event` means to the game to `out`; other events add nothing.
  // `scale` turns window coordinates into drawable pixels; `drawable` is the drawable size.
  void Translate(const SDL_Event& event, Vec2 scale, Vec2 drawable, std::vector<InputEvent>& out);

  // While locked, the mouse only moves (relative mode): the pointer stays at `centre`.
  void SetLocked(bool locked, Vec2 centre, std::vector<InputEvent>& out);

 private:
  int TouchId(int64_t finger);
  void ReleaseTouch(int64_t finger);

  bool locked_ = false;
  std::vector<std::optional<int64_t>> fingers_;  // SDL's finger by touch id; empty: a free id
};

}  // namespace sd
