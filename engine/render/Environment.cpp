/*
 * Registers a component with sky, ambient light and fog settings, and checks the fog distances on
 * validation.
 */
#include "engine/render/Environment.h"

namespace sd {

void Environment::Reflect(TypeBuilder<Environment>& t) {
  t.field("skyColor", &Environment::skyColor)
      .field("ambientColor", &Environment::ambientColor)
      .field("fog", &Environment::fog)
      .field("fogColor", &Environment::fogColor)
      .field("fogStart", &Environment::fogStart)
      .field("fogEnd", &Environment::fogEnd);
}

void Environment::OnValidate(LoadContext& ctx) {
  if (!(fogStart >= 0)) ctx.Fail("field 'fogStart': expected a distance of 0 or more, got " + Json(fogStart).dump());
  // Needs fogStart strictly below fogEnd: 10 and 10 is refused, 10 and 60 passes. NaN fails as
  // well.
  if (!(fogEnd > fogStart))
    ctx.Fail("field 'fogEnd': expected a distance beyond fogStart (" + Json(fogStart).dump() + "), got " + Json(fogEnd).dump());
}

SD_REGISTER_COMPONENT(Environment)

}  // namespace sd
