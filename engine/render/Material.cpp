/*
 * Keeps a material's colours as a short list searched by name, and converts materials to and from
 * JSON. Reading a handle takes one of three routes: null clears it, an "asset" object loads a file
 * through the render module's cache, and any other value is read as an inline material.
 * ReadMaterial parses both files and inline objects, so the two accept the same keys.
 */
#include "engine/render/Material.h"

#include "engine/render/RenderModule.h"

namespace sd {

Color Material::GetColor(const std::string& property) const {
  for (auto& [name, value] : colors_)
    if (name == property) return value;
  return {0, 0, 0, 0};
}

void Material::SetColor(const std::string& property, Color value) {
  for (auto& [name, current] : colors_)
    if (name == property) return void(current = value);
  // Reached only when the loop found no such name, so names in colors_ stay unique and GetColor's
  // first match is the only one.
  colors_.emplace_back(property, value);
}

bool Material::HasProperty(const std::string& property) const {
  for (auto& entry : colors_)
    if (entry.first == property) return true;
  return false;
}

Material ReadMaterial(const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected a material {\"colors\": {...}, \"transparent\": false}, got " + Excerpt(j));
  Material m;
  for (auto& [key, value] : j.items()) {
    // Scopes nest with the loops, so a bad colour is reported under both its key and its property
    // name.
    LoadScope scope(ctx, ": " + key);
    if (key == "colors") {
      if (!value.is_object()) ctx.Fail("expected {\"_BaseColor\": [r, g, b, a], ...}");
      for (auto& [name, colour] : value.items()) {
        LoadScope inner(ctx, "." + name);
        Color c;
        FieldCodec<Color>::Read(colour, c, ctx);
        m.SetColor(name, c);
      }
    } else if (key == "transparent") {
      FieldCodec<bool>::Read(value, m.transparent, ctx);
    } else if (key == "renderTexture") {
      FieldCodec<std::string>::Read(value, m.renderTexture, ctx);
    } else {
      ctx.Fail("unknown key (a material has colors, transparent, renderTexture)");
    }
  }
  return m;
}

Json WriteMaterial(const Material& m) {
  Json colors = Json::object();
  for (auto& [name, c] : m.colors()) colors[name] = FieldCodec<Color>::Write(c);
  Json out{{"colors", colors}, {"transparent", m.transparent}};
  if (!m.renderTexture.empty()) out["renderTexture"] = m.renderTexture;
  if (!m.source.empty()) out["asset"] = m.source;
  return out;
}

namespace {

MaterialHandle LoadMaterialFile(const std::string& relative, const std::string& full, LoadContext& ctx) {
  try {
    auto m = std::make_shared<Material>(ReadDataFile(full, ReadMaterial));
    // Set only for materials that come from a file; ReadMaterial leaves source empty, which marks
    // an inline one.
    m->source = relative;
    return m;
  } catch (const LoadError& e) {
    // Raised again through ctx so that the failure is reported against the field that named the
    // asset.
    ctx.Fail(e.what());
  }
}

}  // namespace

void FieldCodec<MaterialHandle>::Read(const Json& j, MaterialHandle& v, LoadContext& ctx) {
  if (j.is_null()) return void(v = nullptr);
  if (j.is_object() && j.contains("asset")) {
    // A reference stands alone: {"asset": "materials/a.json", "transparent": true} fails here
    // instead of having its second key ignored.
    if (j.size() != 1 || !j["asset"].is_string()) ctx.Fail("expected {\"asset\": \"materials/NAME.json\"}, got " + Excerpt(j));
    const std::string relative = j["asset"].get<std::string>();
    const std::string full = ctx.AssetPath(relative);
    auto load = [&] { return LoadMaterialFile(relative, full, ctx); };
    Engine* engine = Engine::CurrentOrNull();
    // The full path is the cache key, which lets fields naming the same file share one Material.
    // With no current engine there is no cache, and each read loads its own.
    v = engine ? engine->module<RenderModule>().materials().Get(full, load) : load();
    return;
  }
  v = std::make_shared<Material>(ReadMaterial(j, ctx));
}

Json FieldCodec<MaterialHandle>::Write(const MaterialHandle& v) { return v ? WriteMaterial(*v) : Json(nullptr); }

}  // namespace sd
