/*
 * Turns SDL events into the engine's input events, appended in the order they should take effect.
 * Two pieces of state last between calls: whether the pointer is locked, which holds back its
 * positions, and the table that gives each finger on the screen a small id.
 */
#include "engine/backend/desktop/DesktopInput.h"

#include <SDL.h>

#include <algorithm>

namespace sd {

namespace {

// Null for other buttons, whose events Translate then drops.
const char* ButtonName(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return "left";
    case SDL_BUTTON_RIGHT: return "right";
    case SDL_BUTTON_MIDDLE: return "middle";
    default: return nullptr;
  }
}

InputEvent Event(InputEvent::Kind kind, Vec2 value = {0, 0}, const char* name = "") {
  InputEvent e;
  e.kind = kind;
  e.name = name;
  e.value = value;
  return e;
}

}  // namespace

void DesktopInput::Translate(const SDL_Event& event, Vec2 scale, Vec2 drawable, std::vector<InputEvent>& out) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Held keys repeat; the game wants the press and the release only.
      if (event.key.repeat) return;
      const char* name = SDL_GetKeyName(event.key.keysym.sym);
      if (!name || !*name) return;
      out.push_back(Event(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, {0, 0}, name));
      return;
    }
    case SDL_MOUSEMOTION:
      // SDL also reports touches as a mouse; they come as touches below.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // SDL counts y downwards, so it is negated: a move of 5 pixels up arrives as yrel -5 and
      // leaves as +5. The motion is not scaled, unlike the pointer position.
      out.push_back(Event(Kind::MouseMove, {static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)}));
      if (!locked_)
        out.push_back(Event(Kind::Pointer, {static_cast<float>(event.motion.x) * scale.x, static_cast<float>(event.motion.y) * scale.y}));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      const char* name = ButtonName(event.button.button);
      if (!name) return;
      // The position goes ahead of the button, so the press or release is handled where it
      // happened even if no motion event came before it.
      if (!locked_)
        out.push_back(Event(Kind::Pointer, {static_cast<float>(event.button.x) * scale.x, static_cast<float>(event.button.y) * scale.y}));
      out.push_back(Event(event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, {0, 0}, name));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      InputEvent e = Event(event.type == SDL_FINGERDOWN ? Kind::TouchDown
                           : event.type == SDL_FINGERUP ? Kind::TouchUp
                                                        : Kind::TouchMove,
                           {event.tfinger.x * drawable.x, event.tfinger.y * drawable.y});
      // The id must be looked up before the finger is released. The other way round, TouchId would
      // hand the lifted finger an id again and leave it taken.
      e.id = TouchId(event.tfinger.fingerId);
      if (event.type == SDL_FINGERUP) ReleaseTouch(event.tfinger.fingerId);
      out.push_back(e);
      return;
    }
    default: return;
  }
}

void DesktopInput::SetLocked(bool locked, Vec2 centre, std::vector<InputEvent>& out) {
  // Only the change to locked places the pointer, so repeated calls add nothing. Unlocking adds
  // nothing either; the next mouse motion or click brings the real position.
  if (locked && !locked_) out.push_back(Event(InputEvent::Kind::Pointer, centre));
  locked_ = locked;
}

// Looks for the finger itself, then a free slot, then adds one. With fingers A and B holding 0 and
// 1, lifting A lets a new finger C take 0 while B keeps 1.
int DesktopInput::TouchId(int64_t finger) {
  auto it = std::find(fingers_.begin(), fingers_.end(), finger);
  if (it == fingers_.end()) it = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), std::nullopt);
  *it = finger;
  return static_cast<int>(it - fingers_.begin());
}

void DesktopInput::ReleaseTouch(int64_t finger) {
  auto it = std::find(fingers_.begin(), fingers_.end(), finger);
  // The slot is emptied, not erased, because erasing would shift the ids of the fingers after it.
  // An unknown finger changes nothing.
  if (it != fingers_.end()) *it = std::nullopt;
}

}  // namespace sd
