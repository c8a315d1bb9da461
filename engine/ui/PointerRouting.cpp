// The UI module's routing of pointers, mouse buttons, touches, taps and shortcut keys to
// controls.
#include <algorithm>

#include "engine/input/ControlNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiModule.h"

namespace sd {

// Each event goes through Route to PointerDown, PointerMove, PointerUp, Tap or PressShortcut, and
// the queue itself is left as it is. The closing hover update hit-tests the mouse again, so
// controls that appear or slide under it get enter and exit calls with no mouse event.
void UiModule::OnFrameBegin() {
  // Handlers may queue more input (and so move the queue): route copies of the events
  // that stood at the start.
  const size_t count = engine_.pendingInput().size();
  for (size_t i = 0; i < count; ++i) {
    const InputEvent event = engine_.pendingInput()[i];
    Route(event);
  }
  // The UI may have moved under a still mouse.
  if (mouseSeen_) {
    Pointer& mouse = pointers_[kMousePointer];
    UpdateHover(kMousePointer, mouse, HitTest(mouse.position));
  }
}

void UiModule::Route(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::Pointer:
      mouseSeen_ = true;
      mousePosition_ = event.value;
      PointerMove(kMousePointer, event.value);
      break;
    case Kind::MouseDown:
      // Buttons act at the position of the last Pointer event, which is (0, 0) until one has come.
      if (event.name == "left") PointerDown(kMousePointer, mousePosition_);
      break;
    case Kind::MouseUp:
      if (event.name == "left") PointerUp(kMousePointer, mousePosition_);
      break;
    case Kind::TouchDown:
      PointerDown(event.id, event.value);
      break;
    case Kind::TouchMove:
      PointerMove(event.id, event.value);
      break;
    case Kind::TouchUp:
      PointerUp(event.id, event.value);
      break;
    case Kind::Tap:
      Tap(event.name);
      break;
    case Kind::KeyDown:
      PressShortcut(event.name);
      break;
    default:
      break;
  }
}

// Components that are destroyed or handle no pointers are skipped here, so callers need only check
// that their reference is alive.
void UiModule::Send(Component& control, int pointerId, const Pointer& p, Vec2 delta,
                    void (PointerHandler::*call)(const PointerEvent&)) {
  auto* handler = dynamic_cast<PointerHandler*>(&control);
  if (!handler || control.destroyed()) return;
  const PointerEvent e{pointerId, p.position, delta, p.pressPosition, this};
  engine_.Guarded(&control, [&] { (handler->*call)(e); });
}

// The hovered list holds the interactable handlers on the target and on all its ancestors. A null
// target leaves it empty, which sends an exit to everything hovered before.
void UiModule::UpdateHover(int pointerId, Pointer& p, const UiHit& hit) {
  std::vector<Ref<Component>> now;
  for (GameObject* o = hit.target; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && h->IsInteractable() && GroupsAllowInteraction(*o))
        now.push_back(c->ref());
  auto contains = [](const std::vector<Ref<Component>>& list, const Ref<Component>& c) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<Component>& e) { return e.raw() == c.raw(); });
  };
  // The new list is stored before any handler runs, and exits go out before enters. Moving from
  // button A to button B inside panel P compares {A, P} with {B, P}: A exits, B enters and P hears
  // nothing.
  const std::vector<Ref<Component>> before = std::move(p.hovered);
  p.hovered = now;
  for (auto& c : before)
    if (c.alive() && !contains(now, c)) Send(*c, pointerId, p, {0, 0}, &PointerHandler::OnPointerExit);
  for (auto& c : now)
    if (c.alive() && !contains(before, c)) Send(*c, pointerId, p, {0, 0}, &PointerHandler::OnPointerEnter);
}

// The list is taken out of the pointer first, so it is already empty when the exit handlers run.
void UiModule::ExitAll(int pointerId, Pointer& p) {
  const std::vector<Ref<Component>> before = std::move(p.hovered);
  p.hovered.clear();
  for (auto& c : before)
    if (c.alive()) Send(*c, pointerId, p, {0, 0}, &PointerHandler::OnPointerExit);
}

// Unlike HitTest, which stops at the first active handler, this climbs past handlers that do not
// drag or may not interact. That is how a press on a button inside a scroll view finds the scroll
// view.
Component* UiModule::DragHandlerAbove(GameObject* target) const {
  for (GameObject* o = target; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get());
          h && c->isActiveAndEnabled() && h->HandlesDrag() && h->IsInteractable() && GroupsAllowInteraction(*o))
        return c.get();
  return nullptr;
}

void UiModule::PointerDown(int pointerId, Vec2 position) {
  Pointer& p = pointers_[pointerId];
  p.position = p.pressPosition = position;
  const UiHit hit = HitTest(position);
  // Hover is brought up to date before the press, so a finger's enter calls come ahead of its
  // OnPointerDown.
  UpdateHover(pointerId, p, hit);
  p.pressed = true;
  p.dragging = false;
  p.eligibleForClick = hit.control != nullptr;
  p.press = hit.control ? hit.control->ref() : Ref<Component>();
  // The drag control is chosen once, at the press, and may differ from the pressed one or exist
  // without it. It gets nothing until PointerMove starts the drag.
  Component* drag = DragHandlerAbove(hit.target);
  p.drag = drag ? drag->ref() : Ref<Component>();
  if (p.press.alive()) Send(*p.press, pointerId, p, {0, 0}, &PointerHandler::OnPointerDown);
}

void UiModule::PointerMove(int pointerId, Vec2 position) {
  // A finger exists from its touch down to its release; the mouse always does.
  if (pointerId != kMousePointer && !pointers_.count(pointerId)) return;
  Pointer& p = pointers_[pointerId];
  // Taken before the stored position is overwritten; it covers this move only.
  const Vec2 delta = position - p.position;
  p.position = position;
  UpdateHover(pointerId, p, HitTest(position));
  if (!p.pressed || !p.drag.alive()) return;
  const bool followsFromPress = p.press.raw() == p.drag.raw() && dynamic_cast<PointerHandler*>(p.drag.raw())->DragsFromPress();
  // The distance is measured from the press point, not from the last move. With a threshold of 10,
  // moves of 6 and then 5 pixels along a line send nothing first, then start the drag with a delta
  // of 5; the first 6 are not made up.
  if (!p.dragging && (followsFromPress || glm::length(position - p.pressPosition) >= kDragThreshold)) {
    p.dragging = true;
    // A drag taken by another control (a scroll view over a button) is no longer a press.
    if (p.press.alive() && p.press.raw() != p.drag.raw()) {
      Send(*p.press, pointerId, p, {0, 0}, &PointerHandler::OnPointerUp);
      p.press = {};
      p.eligibleForClick = false;
    }
  }
  // Checked again because the OnPointerUp handler above may have destroyed the drag control.
  if (p.dragging && p.drag.alive()) Send(*p.drag, pointerId, p, delta, &PointerHandler::OnDrag);
}

void UiModule::PointerUp(int pointerId, Vec2 position) {
  if (pointerId != kMousePointer && !pointers_.count(pointerId)) return;
  // A release somewhere new counts as a move first, so the drag and the hover reach the final
  // position before the press ends.
  if (pointers_[pointerId].position != position) PointerMove(pointerId, position);
  Pointer& p = pointers_[pointerId];
  if (p.pressed && p.press.alive()) {
    // A copy, so the release and the click go to the same control even if a handler changes
    // p.press.
    const Ref<Component> press = p.press;
    Send(*press, pointerId, p, {0, 0}, &PointerHandler::OnPointerUp);
    // The hit test runs after OnPointerUp and so sees any change that made to the UI. A control
    // that was dragged itself stays eligible and is clicked if the release is still over it.
    if (p.eligibleForClick && press.alive() && HitTest(position).control == press.raw())
      Send(*press, pointerId, p, {0, 0}, &PointerHandler::OnPointerClick);
  }
  p.pressed = p.dragging = p.eligibleForClick = false;
  p.press = p.drag = {};
  // A finger or a tap leaves the screen with its release; the mouse stays where it is.
  if (pointerId != kMousePointer) {
    // The exit calls read p, so they must come before the erase that ends its life.
    ExitAll(pointerId, p);
    pointers_.erase(pointerId);
  }
}

void UiModule::PressShortcut(std::string_view key) {
  const std::optional<std::string> pressed = CanonicalKeyName(key);
  if (!pressed) return;
  Button* target = nullptr;
  engine_.ForEachComponent([&](Component& c) {
    auto* button = dynamic_cast<Button*>(&c);
    if (target || !button || button->shortcutKey.empty() || !button->isActiveAndEnabled()) return;
    // `pressed` holds a name here, so a shortcutKey with no canonical name can't match.
    if (CanonicalKeyName(button->shortcutKey) != pressed) return;
    // Covered (a popup, the fade overlay) or not interactable: the key does nothing.
    if (HitTest(RectOf(button->gameObject()).center()).control == button) target = button;
  });
  // One press a key: the button it presses may show another with the same key.
  if (target) engine_.Guarded(target, [target] { target->onClick.Invoke(); });
}

// The press goes to whatever control the hit test finds at the object's centre, so true means that
// the object exists, not that it was pressed.
bool UiModule::Tap(std::string_view path) {
  GameObject* object = engine_.Find(path);
  if (!object) {
    engine_.Log(LogLevel::Error, "tap: no object at path '" + std::string(path) + "'");
    return false;
  }
  const Vec2 centre = RectOf(*object).center();
  PointerDown(kTapPointer, centre);
  PointerUp(kTapPointer, centre);
  return true;
}

}  // namespace sd
