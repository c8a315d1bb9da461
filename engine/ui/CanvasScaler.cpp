#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace sd {

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
  t.field("referenceResolution", &CanvasScaler::referenceResolution).field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(Vec2 screen) const {
  // Blended in log space, so a screen twice as wide and half as high keeps the scale at 1.
  const float byWidth = std::log2(screen.x / referenceResolution.x), byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

void CanvasScaler::OnValidate(LoadContext& ctx) {
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0))
    ctx.Fail("field 'referenceResolution': expected a positive width and height, got " + FieldCodec<Vec2>::Write(referenceResolution).dump());
  if (!(matchWidthOrHeight >= 0 && matchWidthOrHeight <= 1))
    ctx.Fail("field 'matchWidthOrHeight': expected 0 to 1, got " + Json(matchWidthOrHeight).dump());
}

SD_REGISTER_COMPONENT(CanvasScaler)

}  // namespace sd
