/*
 * Turns JSON entries into calls on scene objects, runs them in order, and writes them out for
 * dumps. Read passes each entry through ReadEventEntry to BindEventCall, which settles the type,
 * operation and argument at load, so a wrong name fails there with its place in the file instead
 * of during Invoke.
 */
#include "engine/core/EventList.h"

namespace sd {

// Looks the component up again on each run, because a call stores just the object and the type. A
// throw ends the loop, so later entries do not run.
void EventList::Invoke() const {
  for (const EventCall& c : calls_) {
    GameObject& target = *c.target;
    Component* component = target.GetComponentOfType(*c.type);
    if (!component)
      throw NullReferenceError("event target '" + target.path() + "' has no " + c.type->name + " component");
    c.call(*component);
  }
}

EventCall BindEventCall(GameObject& target, std::string_view componentType, std::string_view operation,
                        const Json* arg, LoadContext& ctx) {
  const ComponentType* type = TypeRegistry::Get().Find(componentType);
  if (!type) ctx.Fail("unknown component type \"" + std::string(componentType) + "\"");
  if (!target.GetComponentOfType(*type))
    ctx.Fail("object '" + target.path() + "' has no " + type->name + " component");
  const OpInfo* op = type->op(operation);
  if (!op) ctx.Fail(type->name + " has no operation \"" + std::string(operation) + "\"");
  EventCall call;
  call.target = target.ref();
  call.type = type;
  call.operation = op->name;
  call.call = op->bind(arg, ctx);
  return call;
}

EventEntry ReadEventEntry(const Json& e, LoadContext& ctx) {
  if (!e.is_object()) ctx.Fail("expected {\"target\", \"component\", \"call\"}, got " + Excerpt(e));
  for (auto& [key, value] : e.items())
    if (key != "target" && key != "component" && key != "call" && key != "arg")
      ctx.Fail("unknown key \"" + key + "\" (expected target, component, call, arg)");
  for (const char* key : {"target", "component", "call"})
    if (!e.contains(key) || !e[key].is_string()) ctx.Fail(std::string("expected a text \"") + key + "\"");
  EventEntry entry;
  entry.target = ctx.FindObject(e["target"].get<std::string>());
  if (!entry.target) ctx.Fail("no object at path '" + e["target"].get<std::string>() + "'");
  entry.component = e["component"].get<std::string>();
  entry.call = e["call"].get<std::string>();
  // Points into e, so the entry must not outlive the JSON. An explicit null still gives a non-null
  // pointer, unlike a missing key.
  entry.arg = e.contains("arg") ? &e["arg"] : nullptr;
  return entry;
}

void FieldCodec<EventList>::Read(const Json& j, EventList& v, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail("expected a list of {\"target\", \"component\", \"call\"} entries, got " + Excerpt(j));
  // Filled aside so that a bad entry leaves v unchanged.
  EventList list;
  for (size_t i = 0; i < j.size(); ++i) {
    // An error in the third entry has "[2]" added to its place.
    LoadScope scope(ctx, "[" + std::to_string(i) + "]");
    const EventEntry e = ReadEventEntry(j[i], ctx);
    list.Add(BindEventCall(*e.target, e.component, e.call, e.arg, ctx));
  }
  v = std::move(list);
}

Json FieldCodec<EventList>::Write(const EventList& v) {
  Json out = Json::array();
  // A dead target becomes null, and arg is not written, so the output may not read back.
  for (auto& c : v.calls())
    out.push_back({{"target", c.target.alive() ? Json(c.target.raw()->path()) : Json(nullptr)},
                   {"component", c.type->name},
                   {"call", c.operation}});
  return out;
}

}  // namespace sd
