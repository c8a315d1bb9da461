/*
 * Keeps the state of keys, mouse buttons, pointer and cursor, and the loaded action assets.
 * OnFrameBegin clears the last frame's marks and replays the queued events; OnKey and
 * OnMouseButton pass them to Press, and a key that really changed goes on to the actions of
 * enabled maps. Queries then read the state this pass left. Keys are reached through slots,
 * indexes into keys_ shared by all spellings of a key. The cursor the game sets is kept apart from
 * the one applied, so that a hold can override it for a while.
 */
#include "engine/input/InputModule.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/ControlNames.h"

namespace sd {

// The axis keys are resolved once here, so GetAxis reads them by index without looking up names.
InputModule::InputModule(Engine& engine) : engine_(engine) {
  keyW_ = KeySlot("W");
  keyA_ = KeySlot("A");
  keyS_ = KeySlot("S");
  keyD_ = KeySlot("D");
  keyUp_ = KeySlot("Up");
  keyDown_ = KeySlot("Down");
  keyLeft_ = KeySlot("Left");
  keyRight_ = KeySlot("Right");
}

// Finds or creates the slot of a key. Slots are indexes, so they stay good as keys_ grows. "W" has
// a slot from the constructor; a first "w" is resolved through SDL to "W", takes that slot and is
// stored beside it, so the next "w" is found at once. An unknown name throws.
size_t InputModule::KeySlot(std::string_view name) {
  if (auto it = keySlots_.find(name); it != keySlots_.end()) return it->second;
  auto canonical = CanonicalKeyName(name);
  if (!canonical) throw std::invalid_argument(UnknownKeyName(name));
  size_t slot;
  if (auto it = keySlots_.find(*canonical); it != keySlots_.end()) {
    slot = it->second;
  } else {
    slot = keys_.size();
    keys_.emplace_back();
    keySlots_.emplace(*canonical, slot);
  }
  // For a name already in canonical form this finds the entry present and changes nothing.
  keySlots_.emplace(std::string(name), slot);
  return slot;
}

// The range is tested before the cast, which would turn a negative number into a huge index.
const InputModule::ButtonState& InputModule::MouseButton(int button) const {
  if (button < 0 || button >= static_cast<int>(kMouseButtons))
    throw std::invalid_argument("unknown mouse button " + std::to_string(button) + " (0 left, 1 right, 2 middle)");
  return mouseButtons_[static_cast<size_t>(button)];
}

bool InputModule::Press(ButtonState& state, bool pressed) {
  // A repeated down (key repeat) or an up without a down changes nothing.
  if (pressed == state.held) return false;
  // The marks are set but not cleared here: a key pressed and released within one frame ends with
  // held false and both down and up true, so a short tap is not lost.
  state.held = pressed;
  (pressed ? state.down : state.up) = true;
  return true;
}

// The marks and motion must be cleared before the events are read, or they would last beyond their
// frame; held is left alone.
void InputModule::OnFrameBegin() {
  for (auto& key : keys_) key.down = key.up = false;
  for (auto& button : mouseButtons_) button.down = button.up = false;
  mouseMotion_ = {0, 0};

  // Indexed: an action handler may queue more input.
  auto& events = engine_.pendingInput();
  for (size_t i = 0; i < events.size(); ++i) {
    // Copied, because a handler that queues input may make the list grow and move. The size is
    // read anew each time round, so such input is handled in this same frame.
    const InputEvent event = events[i];
    switch (event.kind) {
      case InputEvent::Kind::KeyDown:
      case InputEvent::Kind::KeyUp: OnKey(event); break;
      case InputEvent::Kind::MouseDown:
      case InputEvent::Kind::MouseUp: OnMouseButton(event); break;
      // Motion adds up over the frame, while for the pointer the last position wins.
      case InputEvent::Kind::MouseMove: mouseMotion_ += event.value; break;
      case InputEvent::Kind::Pointer: pointer_ = event.value; break;
      // Touches and taps belong to the UI and the on-screen controls.
      case InputEvent::Kind::TouchDown:
      case InputEvent::Kind::TouchMove:
      case InputEvent::Kind::TouchUp:
      case InputEvent::Kind::Tap: break;
    }
  }
}

// A bad name in an event costs a warning, where the same name in a query throws to its caller.
void InputModule::OnKey(const InputEvent& event) {
  auto canonical = CanonicalKeyName(event.name);
  if (!canonical) {
    engine_.Log(LogLevel::Warning, "input: ignored an event for unknown key \"" + event.name + "\"");
    return;
  }
  const bool pressed = event.kind == InputEvent::Kind::KeyDown;
  // Press runs first, so AnyHeld already sees the new state when the actions are told. Key repeats
  // stop here.
  if (Press(keys_[KeySlot(*canonical)], pressed)) NotifyActions(*canonical, pressed);
}

void InputModule::OnMouseButton(const InputEvent& event) {
  auto button = MouseButtonIndex(event.name);
  if (!button) {
    engine_.Log(LogLevel::Warning, "input: ignored an event for unknown mouse button \"" + event.name + "\"");
    return;
  }
  // The result is not needed: actions are bound to keys only.
  Press(mouseButtons_[static_cast<size_t>(*button)], event.kind == InputEvent::Kind::MouseDown);
}

// An action whose map is enabled while its key is already held hears nothing until the next
// change, and ignores the release because it never started.
void InputModule::NotifyActions(const std::string& key, bool pressed) {
  for (auto& [path, asset] : assets_)
    for (auto& map : asset->maps()) {
      if (!map->enabled()) continue;
      for (auto& action : map->actions())
        if (action->Binds(key)) action->OnBindingChanged(engine_, pressed, AnyHeld(action->bindings()));
    }
}

// A key without a slot has had no event, so it counts as not held; find, unlike KeySlot, creates
// nothing.
bool InputModule::AnyHeld(const std::vector<std::string>& keys) const {
  for (const std::string& key : keys) {
    auto it = keySlots_.find(key);
    if (it != keySlots_.end() && keys_[it->second].held) return true;
  }
  return false;
}

// Opposite keys cancel and a doubled direction counts once: D with Right gives 1, D with A gives
// 0.
float InputModule::KeyAxis(size_t positive, size_t positiveAlt, size_t negative, size_t negativeAlt) const {
  const bool plus = keys_[positive].held || keys_[positiveAlt].held;
  const bool minus = keys_[negative].held || keys_[negativeAlt].held;
  return static_cast<float>(plus) - static_cast<float>(minus);
}

float InputModule::GetAxis(std::string_view axis) const {
  if (axis == "Horizontal") return KeyAxis(keyD_, keyRight_, keyA_, keyLeft_);
  if (axis == "Vertical") return KeyAxis(keyW_, keyUp_, keyS_, keyDown_);
  // An unlocked mouse moves the pointer, not the view.
  const bool locked = appliedCursor().lockState == CursorLockMode::Locked;
  // At a scale of 0.02, a motion of 50 pixels gives 1. The applied cursor decides, so the mouse
  // axes read 0 while a hold is on.
  if (axis == "Mouse X") return locked ? mouseMotion_.x * engine_.project().mouseAxisScale : 0;
  if (axis == "Mouse Y") return locked ? mouseMotion_.y * engine_.project().mouseAxisScale : 0;
  throw std::invalid_argument("unknown input axis \"" + std::string(axis) +
                              "\" (the axes are Horizontal, Vertical, Mouse X and Mouse Y)");
}

void InputModule::SetCursor(const CursorState& cursor) {
  // Setting an equal state stops here, so the trace records real changes only.
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (engine_.trace().enabled())
    engine_.trace().Emit("cursor", {{"lock", EnumName(cursor_.lockState)}, {"visible", cursor_.visible}});
}

// A count, not a flag: with two holders, releasing one leaves 1 and the cursor stays free until
// the other lets go. A release without a hold stays at 0.
void InputModule::HoldCursorReleased(bool held) {
  cursorReleases_ = held ? cursorReleases_ + 1 : std::max(0, cursorReleases_ - 1);
}

// A hold leaves cursor_ untouched, so the game's latest setting, even one made during the hold,
// applies again once the count is 0.
CursorState InputModule::appliedCursor() const {
  if (cursorReleases_ == 0) return cursor_;
  return {engine_.config().editor ? CursorLockMode::None : CursorLockMode::Confined, true};
}

// Load throws before the asset is stored, so a failed file is tried again on the next request. A
// cached asset keeps the label of its first load.
std::shared_ptr<InputActionAsset> InputModule::ActionAsset(const std::string& fullPath, const std::string& label) {
  if (auto it = assets_.find(fullPath); it != assets_.end()) return it->second;
  auto asset = InputActionAsset::Load(fullPath, label);
  assets_.emplace(fullPath, asset);
  return asset;
}

}  // namespace sd
