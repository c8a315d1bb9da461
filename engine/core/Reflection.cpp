/*
 * Keeps the table of component types and resolves the references that data files write as an
 * object path with an optional component type. ResolveRefObject turns the path into an object
 * through the LoadContext, and FindComponentForRef then picks a component on that object, looking
 * a named type up in the registry.
 */
#include "engine/core/Reflection.h"

#include <algorithm>

namespace sd {

const FieldInfo* ComponentType::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* ComponentType::op(std::string_view n) const {
  for (auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

// Built on the first call, so registrations that run during static initialization find it ready in
// whatever order their files are initialized.
TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

// Takes ownership. The type sits behind its own pointer, so the returned reference stays valid
// while later additions grow the list.
const ComponentType& TypeRegistry::Add(std::unique_ptr<ComponentType> type) {
  for (auto& t : types_)
    if (t->name == type->name) throw std::logic_error("component type registered twice: " + type->name);
  types_.push_back(std::move(type));
  return *types_.back();
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
  for (auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

// Sorted because registration order follows the initialization order of separate source files,
// which the language does not fix.
std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> names;
  for (auto& t : types_) names.push_back(t->name);
  std::sort(names.begin(), names.end());
  return names;
}

// A null fails here like any other non-object, so a caller that allows null has to handle it
// first.
GameObject& ResolveRefObject(const Json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
    ctx.Fail("expected {\"ref\": PATH} or null, got " + Excerpt(j));
  for (auto& [key, value] : j.items())
    if (key != "ref" && key != "component") ctx.Fail("unknown key \"" + key + "\" in a reference");
  GameObject* target = ctx.FindObject(j["ref"].get<std::string>());
  if (!target) ctx.Fail("no object at path '" + j["ref"].get<std::string>() + "'");
  return *target;
}

// With "component" given, the object must have that type and the type must pass `accepts`. Without
// it, the first component in the object's own order that passes is taken, so the order of
// components matters when several qualify.
Component* FindComponentForRef(GameObject& target, const Json& j, LoadContext& ctx, bool (*accepts)(Component*),
                               const char* wanted) {
  if (j.contains("component")) {
    if (!j["component"].is_string()) ctx.Fail("expected \"component\": TYPE");
    const std::string name = j["component"].get<std::string>();
    const ComponentType* type = TypeRegistry::Get().Find(name);
    if (!type) ctx.Fail("unknown component type \"" + name + "\"");
    Component* c = target.GetComponentOfType(*type);
    if (!c) ctx.Fail("object '" + target.path() + "' has no " + name + " component");
    if (!accepts(c)) ctx.Fail("expected a reference to " + std::string(wanted) + ", but " + name + " is not one");
    return c;
  }
  for (auto& c : target.components())
    if (accepts(c.get())) return c.get();
  ctx.Fail("object '" + target.path() + "' has no component that is " + std::string(wanted));
}

Json WriteRefPath(const GameObject* target) {
  if (!target) return nullptr;
  return target->path();
}

}  // namespace sd
