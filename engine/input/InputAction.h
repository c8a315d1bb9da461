#pragma once
// Input actions: an asset holds named maps, a map holds named actions, and an action is
// bound to keys. While its map is enabled, an action starts and performs when one of its
// keys goes down, and is canceled when the last of its held keys comes up. Handlers are
// subscribed per event and removed by the id their subscription returned.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sd {

class Engine;
class InputAction;

enum class InputActionPhase { Started, Performed, Canceled };

// What a handler is told: which action, and which of its events fired.
struct InputActionContext {
  const InputAction& action;
  InputActionPhase phase;
};

using InputHandlerId = uint64_t;

// One event of an action (started, performed or canceled) and its handlers.
class InputActionEvent {
 public:
  using Handler = std::function<void(const InputActionContext&)>;

  // Handlers run in the order they were added; one added while the event fires runs from the next time.
  InputHandlerId Add(Handler handler);
  // False when no handler has that id (already removed, or never added here).
  bool Remove(InputHandlerId id);

  // Runs every handler; an exception escaping one is logged as the engine's error and the rest still run.
  void Fire(Engine& engine, const InputActionContext& context);

 private:
  struct Entry {
    InputHandlerId id;
    Handler handler;  // empty once removed while firing
  };
  std::vector<Entry> entries_;
  InputHandlerId lastId_ = 0;
  int firing_ = 0;
  bool removedWhileFiring_ = false;
};

class InputAction {
 public:
  InputAction(std::string name, std::string mapName, std::vector<std::string> bindings);

  const std::string& name() const { return name_; }
  // "InGame/Sprint".
  std::string path() const;
  // Canonical key names.
  const std::vector<std::string>& bindings() const { return bindings_; }
  bool Binds(std::string_view key) const;

  InputActionEvent started;
  InputActionEvent performed;
  InputActionEvent canceled;

  // The input module reports each change of one of the action's keys while the map is enabled.
  void OnBindingChanged(Engine& engine, bool pressed, bool anyBindingHeld);

 private:
  std::string name_;
  std::string mapName_;
  std::vector<std::string> bindings_;
  bool inProgress_ = false;  // between started and canceled
};

class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  bool enabled() const { return enabled_; }
  // The map's actions react to input from now on. Enabling an enabled map changes nothing.
  void Enable() { enabled_ = true; }

  // The action of that name, or null.
  InputAction* FindAction(std::string_view name);
  std::vector<std::unique_ptr<InputAction>>& actions() { return actions_; }
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

 private:
  std::string name_;
  bool enabled_ = false;
  std::vector<std::unique_ptr<InputAction>> actions_;
};

// An action asset file (game/assets/input/NAME.json).
class InputActionAsset {
 public:
  // Reads the file at `path`; `label` ("input/FPSActions.json") names it in dumps. Throws
  // LoadError naming the file and the place of the fault.
  static std::shared_ptr<InputActionAsset> Load(const std::string& path, const std::string& label);
  // The same for text in hand, which `label` names in errors too.
  static std::shared_ptr<InputActionAsset> Parse(const std::string& text, const std::string& label);

  const std::string& label() const { return label_; }
  // The map of that name, or null: callers decide whether a missing map is a fault.
  InputActionMap* FindActionMap(std::string_view name);
  // "Map/Action", or null.
  InputAction* FindAction(std::string_view path);
  std::vector<std::unique_ptr<InputActionMap>>& maps() { return maps_; }
  const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }

 private:
  std::string label_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace sd
