/*
 * Turns key changes into action events and runs the handlers subscribed to them. OnBindingChanged
 * decides from inProgress_ which events a change fires, and Fire calls their handlers in order. A
 * handler may add or remove handlers on the very event that is firing, so Remove and Fire share
 * firing_ and removedWhileFiring_ to put off erasing.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace sd {

InputHandlerId InputActionEvent::Add(Handler handler) {
  // Ids start at 1 and are not reused, so an old id cannot remove a later handler.
  const InputHandlerId id = ++lastId_;
  entries_.push_back({id, std::move(handler)});
  return id;
}

bool InputActionEvent::Remove(InputHandlerId id) {
  // A blanked entry keeps its id until it is erased; testing the handler makes a second Remove
  // return false.
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && e.handler; });
  if (it == entries_.end()) return false;
  if (firing_ > 0) {
    // The firing loop indexes the list: blank the entry now, drop it when the loop ends.
    it->handler = nullptr;
    removedWhileFiring_ = true;
  } else {
    entries_.erase(it);
  }
  return true;
}

void InputActionEvent::Fire(Engine& engine, const InputActionContext& context) {
  ++firing_;
  // Taken before the loop, so handlers added during it wait for the next Fire. The list cannot
  // shrink meanwhile, since Remove only blanks.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!entries_[i].handler) continue;
    // Copied: the handler may remove itself, or add others and so move the list, while it runs.
    const Handler handler = entries_[i].handler;
    engine.Guarded(nullptr, [&] { handler(context); });
  }
  // A handler may fire this event again. Only the outermost call may erase, because the outer
  // loops still index the list.
  if (--firing_ == 0 && removedWhileFiring_) {
    std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
    removedWhileFiring_ = false;
  }
}

InputAction::InputAction(std::string name, std::string mapName, std::vector<std::string> bindings)
    : name_(std::move(name)), mapName_(std::move(mapName)), bindings_(std::move(bindings)) {}

std::string InputAction::path() const { return mapName_ + "/" + name_; }

bool InputAction::Binds(std::string_view key) const {
  return std::find(bindings_.begin(), bindings_.end(), key) != bindings_.end();
}

// With W and Up bound, W down fires started and performed, Up down nothing, W up nothing as Up is
// still held, and Up up fires canceled.
void InputAction::OnBindingChanged(Engine& engine, bool pressed, bool anyBindingHeld) {
  if (pressed && !inProgress_) {
    inProgress_ = true;
    started.Fire(engine, {*this, InputActionPhase::Started});
    performed.Fire(engine, {*this, InputActionPhase::Performed});
  } else if (!pressed && inProgress_ && !anyBindingHeld) {
    inProgress_ = false;
    canceled.Fire(engine, {*this, InputActionPhase::Canceled});
  }
}

InputAction* InputActionMap::FindAction(std::string_view name) {
  for (auto& action : actions_)
    if (action->name() == name) return action.get();
  return nullptr;
}

}  // namespace sd
