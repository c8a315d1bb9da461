/*
 * Forwards the free functions of Input and Cursor to the InputModule of the current engine and
 * keeps no state of its own. The cursor setters read the whole cursor state, change one field and
 * hand it back, because the module takes both fields together.
 */
#include "engine/input/Input.h"

#include "engine/input/InputModule.h"

namespace sd {

namespace {
InputModule& Module() { return Engine::Current().module<InputModule>(); }
}  // namespace

namespace Input {
bool GetKey(std::string_view key) { return Module().GetKey(key); }
bool GetKeyDown(std::string_view key) { return Module().GetKeyDown(key); }
bool GetKeyUp(std::string_view key) { return Module().GetKeyUp(key); }
bool GetMouseButton(int button) { return Module().GetMouseButton(button); }
bool GetMouseButtonDown(int button) { return Module().GetMouseButtonDown(button); }
bool GetMouseButtonUp(int button) { return Module().GetMouseButtonUp(button); }
float GetAxis(std::string_view axis) { return Module().GetAxis(axis); }
Vec2 mousePosition() { return Module().mousePosition(); }
}  // namespace Input

namespace Cursor {
CursorLockMode lockState() { return Module().cursor().lockState; }
// The other field must survive: from Locked and hidden, setting None gives None and still hidden.
void SetLockState(CursorLockMode mode) {
  CursorState state = Module().cursor();
  state.lockState = mode;
  Module().SetCursor(state);
}
bool visible() { return Module().cursor().visible; }
// Setting the value already in force does nothing, as SetCursor returns early on an equal state.
void SetVisible(bool visible) {
  CursorState state = Module().cursor();
  state.visible = visible;
  Module().SetCursor(state);
}
}  // namespace Cursor

}  // namespace sd
