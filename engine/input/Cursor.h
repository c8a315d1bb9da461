#pragma once
// The mouse cursor as game code sets it: free, locked to the window's centre or confined
// to the window, and shown or hidden. The desktop applies it to the window.
#include "engine/core/FieldCodec.h"

namespace sd {

enum class CursorLockMode { None, Locked, Confined };

struct CursorState {
  CursorLockMode lockState = CursorLockMode::None;
  bool visible = true;
  bool operator==(const CursorState&) const = default;
};

namespace Cursor {
CursorLockMode lockState();
void SetLockState(CursorLockMode mode);
bool visible();
void SetVisible(bool visible);
}  // namespace Cursor

}  // namespace sd

SD_ENUM_NAMES(sd::CursorLockMode, {0, "None"}, {1, "Locked"}, {2, "Confined"})
