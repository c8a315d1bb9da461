/*
 * Loads, runs and writes event lists that can pass on a number. Read turns each entry into either
 * a call bound in full or one that takes the number, marked by a non-null op, and Invoke chooses
 * by that mark.
 */
#include "engine/ui/FloatEventList.h"

#include "engine/core/Engine.h"

namespace sd {

namespace {

// Decoding the number for an operation's argument needs no scene.
struct NumberContext : LoadContext {
  GameObject* FindObject(std::string_view) override { return nullptr; }
  std::string AssetPath(std::string_view) override { return {}; }
  const ProjectSettings& project() const override { return Engine::Current().project(); }
};

Component& TargetOf(const EventCall& call) {
  GameObject& target = *call.target;
  // Looked up at every Invoke, so a component missing by then is reported with its object's path.
  Component* component = target.GetComponentOfType(*call.type);
  if (!component) throw NullReferenceError("event target '" + target.path() + "' has no " + call.type->name + " component");
  return *component;
}

}  // namespace

void FloatEventList::Invoke(float value) const {
  for (const Call& c : calls_) {
    Component& component = TargetOf(c.fixed);
    if (!c.op) {
      c.fixed.call(component);
      continue;
    }
    NumberContext ctx;
    const Json arg = value;
    // Bound afresh each time because the argument changes; the bound call is used at once, while
    // arg and ctx still exist.
    c.op->bind(&arg, ctx)(component);
  }
}

void FieldCodec<FloatEventList>::Read(const Json& j, FloatEventList& v, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail("expected a list of {\"target\", \"component\", \"call\"} entries, got " + Excerpt(j));
  // Filled aside and moved into v at the end, so an entry that throws leaves v as it was.
  FloatEventList list;
  for (size_t i = 0; i < j.size(); ++i) {
    LoadScope scope(ctx, "[" + std::to_string(i) + "]");
    const EventEntry e = ReadEventEntry(j[i], ctx);
    const ComponentType* type = TypeRegistry::Get().Find(e.component);
    // An unknown component or call leaves op null and takes the plain branch, where BindEventCall
    // gets the names as written.
    const OpInfo* op = type ? type->op(e.call) : nullptr;
    if (!e.arg && op && op->arity == 1) {
      // Bound once with 0, so an operation whose argument is not a number fails here.
      const Json zero = 0.0;
      try {
        list.Add({BindEventCall(*e.target, type->name, op->name, &zero, ctx), op});
      } catch (const LoadError&) {
        ctx.Fail(type->name + "." + op->name + " does not take a number, so it cannot receive the value (give it an \"arg\")");
      }
    } else {
      list.Add({BindEventCall(*e.target, e.component, e.call, e.arg, ctx), nullptr});
    }
  }
  v = std::move(list);
}

Json FieldCodec<FloatEventList>::Write(const FloatEventList& v) {
  Json out = Json::array();
  // A target that no longer lives is written as null, since its path cannot be read.
  for (auto& c : v.calls())
    out.push_back({{"target", c.fixed.target.alive() ? Json(c.fixed.target.raw()->path()) : Json(nullptr)},
                   {"component", c.fixed.type->name},
                   {"call", c.fixed.operation}});
  return out;
}

}  // namespace sd
