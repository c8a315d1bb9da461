// Reading action asset files:
//   {"maps": [{"name": "InGame", "actions": [{"name": "Sprint", "bindings": ["Left Shift"]}]}]}
#include <initializer_list>

#include "engine/core/FieldCodec.h"
#include "engine/input/ControlNames.h"
#include "engine/input/InputAction.h"

namespace sd {

namespace {

// A '/' is refused because InputActionAsset::FindAction splits "Map/Action" at the first one. The
// type is tested first, since the get calls after it expect a string.
std::string Name(const Json& j, LoadContext& ctx) {
  if (!j.is_string() || j.get<std::string>().empty() || j.get<std::string>().find('/') != std::string::npos)
    ctx.Fail("name: expected a non-empty name without '/', got " + Excerpt(j));
  return j.get<std::string>();
}

// Returns its argument, so callers can keep a reference to the list without copying it; `what`
// names the key in the error.
const Json& List(const Json& j, const char* what, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail(std::string(what) + ": expected a list, got " + Excerpt(j));
  return j;
}

// Objects take only the keys the format knows, so a misspelt key is caught.
void ExpectExactly(const Json& j, std::initializer_list<std::string_view> keys, LoadContext& ctx) {
  // One call refuses extra keys and the loop refuses missing ones, so callers can index the object
  // by these keys afterwards.
  ExpectKeys(j, keys, "an object", ctx);
  for (std::string_view k : keys) Require(j, k, ctx);
}

std::unique_ptr<InputAction> Action(const Json& j, const std::string& mapName, LoadContext& ctx) {
  ExpectExactly(j, {"name", "bindings"}, ctx);
  const std::string name = Name(j["name"], ctx);
  // Opened once the name is known, since its text includes it. The nested scopes spell out the
  // place of a fault, such as ": maps[0] (InGame): actions[0] (Sprint): bindings[0]".
  LoadScope scope(ctx, " (" + name + ")");
  std::vector<std::string> bindings;
  const Json& list = List(j["bindings"], "bindings", ctx);
  for (size_t i = 0; i < list.size(); ++i) {
    LoadScope at(ctx, ": bindings[" + std::to_string(i) + "]");
    if (!list[i].is_string()) ctx.Fail("expected a key name, got " + Excerpt(list[i]));
    auto key = CanonicalKeyName(list[i].get<std::string>());
    if (!key) ctx.Fail(UnknownKeyName(list[i].get<std::string>()));
    // The canonical name is stored because Binds compares exactly with the canonical name the
    // input module reports: "left shift" in the file becomes "Left Shift" here.
    bindings.push_back(*key);
  }
  return std::make_unique<InputAction>(name, mapName, std::move(bindings));
}

std::unique_ptr<InputActionMap> Map(const Json& j, LoadContext& ctx) {
  ExpectExactly(j, {"name", "actions"}, ctx);
  auto map = std::make_unique<InputActionMap>(Name(j["name"], ctx));
  LoadScope scope(ctx, " (" + map->name() + ")");
  const Json& list = List(j["actions"], "actions", ctx);
  for (size_t i = 0; i < list.size(); ++i) {
    // Declared outside the inner block, whose scope ends before the duplicate test: two actions
    // with one name are a fault of the map, not of one list entry.
    std::unique_ptr<InputAction> action;
    {
      LoadScope at(ctx, ": actions[" + std::to_string(i) + "]");
      action = Action(list[i], map->name(), ctx);
    }
    // FindAction returns the first match, so a second action with the same name could not be
    // reached by name.
    if (map->FindAction(action->name())) ctx.Fail("two actions are named \"" + action->name() + "\"");
    map->actions().push_back(std::move(action));
  }
  return map;
}

std::vector<std::unique_ptr<InputActionMap>> Maps(const Json& root, LoadContext& ctx) {
  ExpectExactly(root, {"maps"}, ctx);
  std::vector<std::unique_ptr<InputActionMap>> out;
  const Json& maps = List(root["maps"], "maps", ctx);
  for (size_t i = 0; i < maps.size(); ++i) {
    // As with actions, the entry's scope ends before the duplicate test, so that fault is placed
    // at the file's top level.
    std::unique_ptr<InputActionMap> map;
    {
      LoadScope at(ctx, ": maps[" + std::to_string(i) + "]");
      map = Map(maps[i], ctx);
    }
    for (auto& earlier : out)
      if (earlier->name() == map->name()) ctx.Fail("two maps are named \"" + map->name() + "\"");
    out.push_back(std::move(map));
  }
  return out;
}

}  // namespace

// The asset is returned only once its maps are in place; a fault thrown while reading leaves no
// half-filled asset behind.
std::shared_ptr<InputActionAsset> InputActionAsset::Load(const std::string& path, const std::string& label) {
  auto asset = std::make_shared<InputActionAsset>();
  asset->label_ = label;
  asset->maps_ = ReadDataFile(path, [](const Json& doc, LoadContext& ctx) { return Maps(doc, ctx); });
  return asset;
}

// Shares Maps with Load, but makes its own context from the label, as there is no file path to
// name.
std::shared_ptr<InputActionAsset> InputActionAsset::Parse(const std::string& text, const std::string& label) {
  auto asset = std::make_shared<InputActionAsset>();
  asset->label_ = label;
  DataFileContext ctx(label);
  asset->maps_ = Maps(ParseJson(text, label), ctx);
  return asset;
}

// The pointer is owned by the asset and must not outlive it. Maps are held by unique_ptr, so
// growing the list does not move them.
InputActionMap* InputActionAsset::FindActionMap(std::string_view name) {
  for (auto& map : maps_)
    if (map->name() == name) return map.get();
  return nullptr;
}

// "InGame/Sprint" splits at index 6 into "InGame" and "Sprint". A path without a slash, an unknown
// map and an unknown action all give null.
InputAction* InputActionAsset::FindAction(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  InputActionMap* map = FindActionMap(path.substr(0, slash));
  return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
}

}  // namespace sd
