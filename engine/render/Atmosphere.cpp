/*
 * Exposes a scene's sky, ambient light and fog as a component that joins the render module in
 * OnEnable and leaves it in OnDisable.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"

namespace sd {

void Atmosphere::Reflect(TypeBuilder<Atmosphere>& t) {
  t.field("skyColor", &Atmosphere::skyColor)
      .field("ambientColor", &Atmosphere::ambientColor)
      .field("fog", &Atmosphere::fog)
      .field("fogColor", &Atmosphere::fogColor)
      .field("fogStart", &Atmosphere::fogStart)
      .field("fogEnd", &Atmosphere::fogEnd);
}

void Atmosphere::OnValidate(LoadContext& ctx) {
  // Both tests are written as negated comparisons so that NaN fails them too. A fogEnd equal to
  // fogStart is refused, which keeps the fog range wider than zero.
  if (!(fogStart >= 0)) ctx.Fail("field 'fogStart': expected a distance of 0 or more, got " + Json(fogStart).dump());
  if (!(fogEnd > fogStart))
    ctx.Fail("field 'fogEnd': expected a distance beyond fogStart (" + Json(fogStart).dump() + "), got " + Json(fogEnd).dump());
}

void Atmosphere::OnEnable() { engine().module<RenderModule>().Join(*this); }

void Atmosphere::OnDisable() { engine().module<RenderModule>().Leave(*this); }

SD_REGISTER_COMPONENT(Atmosphere)

}  // namespace sd
