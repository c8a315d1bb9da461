/*
 * Registers a light's colour, intensity and shadow switch, and has the light join the render
 * module when enabled and leave when disabled.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"

namespace sd {

void Light::Reflect(TypeBuilder<Light>& t) {
  t.field("color", &Light::color).field("intensity", &Light::intensity).field("shadows", &Light::shadows);
}

void Light::OnValidate(LoadContext& ctx) {
  // Zero is allowed; NaN fails along with negatives.
  if (!(intensity >= 0)) ctx.Fail("field 'intensity': expected 0 or more, got " + Json(intensity).dump());
}

void Light::OnEnable() { engine().module<RenderModule>().Join(*this); }

void Light::OnDisable() { engine().module<RenderModule>().Leave(*this); }

SD_REGISTER_COMPONENT(Light)

}  // namespace sd
