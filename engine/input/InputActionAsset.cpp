// Reading action asset files:
//   {"maps": [{"name": "InGame", "actions": [{"name": "Sprint", "bindings": ["Left Shift"]}]}]}
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/input/ControlNames.h"
#include "engine/input/InputAction.h"

namespace sd {

namespace {

using Json = nlohmann::json;

class AssetReader {
 public:
  explicit AssetReader(const std::string& label) : label_(label) {}

  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw LoadError("assets/" + label_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  // Objects take only the keys the format knows, so a misspelt key is caught.
  void ExpectObject(const Json& j, const std::string& where, std::initializer_list<const char*> keys) const {
    if (!j.is_object()) Fail(where, "expected an object, got " + j.dump());
    for (auto& [key, value] : j.items()) {
      bool known = false;
      for (const char* k : keys) known = known || key == k;
      if (!known) Fail(where, "unknown key '" + key + "'");
    }
    for (const char* k : keys)
      if (!j.contains(k)) Fail(where, std::string("missing \"") + k + "\"");
  }

  std::string Name(const Json& j, const std::string& where) const {
    if (!j.is_string() || j.get<std::string>().empty() || j.get<std::string>().find('/') != std::string::npos)
      Fail(where, "name: expected a non-empty name without '/', got " + j.dump());
    return j.get<std::string>();
  }

  const Json& List(const Json& j, const std::string& where, const char* what) const {
    if (!j.is_array()) Fail(where, std::string(what) + ": expected a list, got " + j.dump());
    return j;
  }

  std::unique_ptr<InputAction> Action(const Json& j, const std::string& mapName, const std::string& where) const {
    ExpectObject(j, where, {"name", "bindings"});
    const std::string name = Name(j["name"], where);
    const std::string here = where + " (" + name + ")";
    std::vector<std::string> bindings;
    const Json& list = List(j["bindings"], here, "bindings");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string at = here + ": bindings[" + std::to_string(i) + "]";
      if (!list[i].is_string()) Fail(at, "expected a key name, got " + list[i].dump());
      auto key = CanonicalKeyName(list[i].get<std::string>());
      if (!key) Fail(at, "unknown key name " + list[i].dump() + " (keys go by their SDL names: \"W\", \"Left Shift\", \"Space\")");
      bindings.push_back(*key);
    }
    return std::make_unique<InputAction>(name, mapName, std::move(bindings));
  }

  std::unique_ptr<InputActionMap> Map(const Json& j, const std::string& where) const {
    ExpectObject(j, where, {"name", "actions"});
    auto map = std::make_unique<InputActionMap>(Name(j["name"], where));
    const std::string here = where + " (" + map->name() + ")";
    const Json& list = List(j["actions"], here, "actions");
    for (size_t i = 0; i < list.size(); ++i) {
      auto action = Action(list[i], map->name(), here + ": actions[" + std::to_string(i) + "]");
      if (map->FindAction(action->name())) Fail(here, "two actions are named \"" + action->name() + "\"");
      map->actions().push_back(std::move(action));
    }
    return map;
  }

 private:
  const std::string& label_;
};

}  // namespace

std::shared_ptr<InputActionAsset> InputActionAsset::Load(const std::string& path, const std::string& label) {
  std::ifstream in(path);
  if (!in) throw LoadError("assets/" + label + ": cannot read the file");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), label);
}

std::shared_ptr<InputActionAsset> InputActionAsset::Parse(const std::string& text, const std::string& label) {
  const AssetReader reader(label);
  Json root;
  try {
    root = Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& e) {
    reader.Fail("", std::string("malformed JSON: ") + e.what());
  }
  reader.ExpectObject(root, "", {"maps"});
  auto asset = std::make_shared<InputActionAsset>();
  asset->label_ = label;
  const Json& maps = reader.List(root["maps"], "", "maps");
  for (size_t i = 0; i < maps.size(); ++i) {
    auto map = reader.Map(maps[i], "maps[" + std::to_string(i) + "]");
    if (asset->FindActionMap(map->name())) reader.Fail("", "two maps are named \"" + map->name() + "\"");
    asset->maps_.push_back(std::move(map));
  }
  return asset;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) {
  for (auto& map : maps_)
    if (map->name() == name) return map.get();
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  InputActionMap* map = FindActionMap(path.substr(0, slash));
  return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
}

}  // namespace sd
