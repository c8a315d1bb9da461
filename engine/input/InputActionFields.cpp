/*
 * Converts the fields that refer to input actions from and to JSON, and throws when an unset
 * reference is used. The asset and action readers take null as unset, check the keys, then go
 * through ReadAsset to the running engine's InputModule, which hands out one shared asset per
 * file. The action reader then looks its action up in that asset and keeps both. The writers give
 * back the form these readers take; a map pointer is only written, and reading one fails.
 */
#include "engine/input/InputActionFields.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"

namespace sd {

namespace {

// The shared asset a scene value's "asset" names, or the load's error.
std::shared_ptr<InputActionAsset> ReadAsset(const Json& j, LoadContext& ctx) {
  // Needed although the keys were checked before: ExpectOnly refuses unknown keys but lets missing
  // ones pass.
  if (!j.contains("asset") || !j["asset"].is_string())
    ctx.Fail("expected {\"asset\": \"input/NAME.json\"}, got " + Excerpt(j));
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) ctx.Fail("input actions load only while the engine runs");
  InputModule* module = nullptr;
  // A logic_error from the lookup becomes a load failure, so it is reported with the place in the
  // scene.
  try {
    module = &engine->module<InputModule>();
  } catch (const std::logic_error& e) {
    ctx.Fail(e.what());
  }
  // Normalising makes different spellings meet: "input/./FPSActions.json" and
  // "input/FPSActions.json" give one label and one full path. The full path is the module's cache
  // key, so without this one file could be loaded twice and its maps enabled separately.
  const std::string label = std::filesystem::path(j["asset"].get<std::string>()).lexically_normal().generic_string();
  const std::string fullPath = std::filesystem::path(ctx.AssetPath(label)).lexically_normal().string();
  // The asset's own error is raised again through the scene's context, which adds where the scene
  // asked for it.
  try {
    return module->ActionAsset(fullPath, label);
  } catch (const LoadError& e) {
    ctx.Fail(e.what());
  }
}

void ExpectOnly(const Json& j, std::initializer_list<const char*> keys, const char* form, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail(std::string("expected ") + form + ", got " + Excerpt(j));
  for (auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) ctx.Fail(std::string("unknown key '") + key + "' (expected " + form + ")");
  }
}

// For the error text, so that a misspelt action can be compared with the real ones:
// "InGame/Sprint, InGame/Jump", or "none" for an asset without actions.
std::string ActionPaths(const InputActionAsset& asset) {
  std::string out;
  for (auto& map : asset.maps())
    for (auto& action : map->actions()) out += (out.empty() ? "" : ", ") + action->path();
  return out.empty() ? "none" : out;
}

}  // namespace

// Both operators go through here, so using an unset reference throws rather than dereferencing
// null.
InputActionAsset* InputActionAssetRef::get() const {
  if (!asset_) throw NullReferenceError("the input action asset reference is not set");
  return asset_.get();
}

InputAction& InputActionReference::action() const {
  if (!action_) throw NullReferenceError("the input action reference is not set");
  return *action_;
}

void FieldCodec<InputActionAssetRef>::Read(const Json& j, InputActionAssetRef& v, LoadContext& ctx) {
  if (j.is_null()) return void(v = {});
  constexpr const char* form = "{\"asset\": \"input/NAME.json\"}";
  ExpectOnly(j, {"asset"}, form, ctx);
  v = InputActionAssetRef(ReadAsset(j, ctx));
}

Json FieldCodec<InputActionAssetRef>::Write(const InputActionAssetRef& v) {
  if (v.unset()) return nullptr;
  return {{"asset", v->label()}};
}

void FieldCodec<InputActionReference>::Read(const Json& j, InputActionReference& v, LoadContext& ctx) {
  if (j.is_null()) return void(v = {});
  constexpr const char* form = "{\"asset\": \"input/NAME.json\", \"action\": \"MAP/ACTION\"}";
  ExpectOnly(j, {"asset", "action"}, form, ctx);
  // Tested before ReadAsset, so a malformed value fails without loading a file.
  if (!j.contains("action") || !j["action"].is_string()) ctx.Fail(std::string("expected ") + form + ", got " + Excerpt(j));
  auto asset = ReadAsset(j, ctx);
  const std::string path = j["action"].get<std::string>();
  InputAction* action = asset->FindAction(path);
  if (!action)
    ctx.Fail("no action \"" + path + "\" in assets/" + asset->label() + " (its actions: " + ActionPaths(*asset) + ")");
  // Moving the shared pointer leaves `action` valid: the asset changes owner, not address.
  v = InputActionReference(std::move(asset), action);
}

Json FieldCodec<InputActionReference>::Write(const InputActionReference& v) {
  if (v.unset()) return nullptr;
  return {{"asset", v.asset()->label()}, {"action", v.action().path()}};
}

void FieldCodec<InputActionMap*>::Read(const Json&, InputActionMap*&, LoadContext& ctx) {
  ctx.Fail("an action map is found by code in its asset, not set in scene files");
}

Json FieldCodec<InputActionMap*>::Write(const InputActionMap* v) {
  if (!v) return nullptr;
  return {{"map", v->name()}, {"enabled", v->enabled()}};
}

}  // namespace sd
