#pragma once
// A scene-set list of calls to public operations of scene objects, run in order:
// [{"target": PATH, "component": TYPE, "call": OPERATION, "arg": VALUE}, ...]
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace sd {

struct EventCall {
  Ref<GameObject> target;
  const ComponentType* type = nullptr;
  std::string operation;
  std::function<void(Component&)> call;
};

class EventList {
 public:
  // Runs every call in order; a call whose target is gone fails with the engine's error.
  void Invoke() const;
  bool empty() const { return calls_.empty(); }
  size_t size() const { return calls_.size(); }
  void Add(EventCall call) { calls_.push_back(std::move(call)); }
  const std::vector<EventCall>& calls() const { return calls_; }

 private:
  std::vector<EventCall> calls_;
};

// Binds one call: the target's component of that type and the operation, with its argument.
EventCall BindEventCall(GameObject& target, std::string_view componentType, std::string_view operation,
                        const Json* arg, LoadContext& ctx);

// One {"target", "component", "call", "arg"} entry of an event list, checked.
struct EventEntry {
  GameObject* target = nullptr;
  std::string component;
  std::string call;
  const Json* arg = nullptr;  // null when the entry gives none
};
EventEntry ReadEventEntry(const Json& e, LoadContext& ctx);

template <>
struct FieldCodec<EventList> {
  static void Read(const Json& j, EventList& v, LoadContext& ctx);
  static Json Write(const EventList& v);
};

}  // namespace sd
