/*
 * Reads a sprite field from JSON into shared image data and writes it back as its asset path.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/RenderModule.h"

namespace sd {

void FieldCodec<Sprite>::Read(const Json& j, Sprite& v, LoadContext& ctx) {
  // Null stands for the empty sprite, and Write gives null back for one.
  if (j.is_null()) return void(v = Sprite());
  if (!j.is_object() || j.size() != 1 || !j.contains("asset") || !j["asset"].is_string())
    ctx.Fail("expected {\"asset\": \"sprites/NAME.png\"}, got " + Excerpt(j));
  const std::string relative = j["asset"].get<std::string>();
  const std::string full = ctx.AssetPath(relative);
  auto load = [&]() -> std::shared_ptr<const ImageData> {
    try {
      return std::make_shared<const ImageData>(LoadImageFile(full));
    } catch (const LoadError& e) {
      ctx.Fail(e.what());
    }
  };
  Engine* engine = Engine::CurrentOrNull();
  // Without a current engine each read decodes the file anew, so two such sprites of one asset
  // compare unequal.
  v = Sprite(relative, engine ? engine->module<RenderModule>().images().Get(full, load) : load());
}

Json FieldCodec<Sprite>::Write(const Sprite& v) { return v.empty() ? Json(nullptr) : Json{{"asset", v.asset()}}; }

}  // namespace sd
