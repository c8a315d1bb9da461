/*
 * Exposes the rect's layout fields to loading and rejects anchors that could not describe a span
 * inside the parent.
 */
#include "engine/ui/RectTransform.h"

namespace sd {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

void RectTransform::OnValidate(LoadContext& ctx) {
  // Both ends are allowed, so 0 and 1 pass. Pivot, anchoredPosition and sizeDelta are not checked.
  for (auto [name, anchor] : {std::pair{"anchorMin", anchorMin}, std::pair{"anchorMax", anchorMax}})
    if (anchor.x < 0 || anchor.x > 1 || anchor.y < 0 || anchor.y > 1)
      ctx.Fail(std::string("field '") + name + "': expected fractions from 0 to 1 of the parent's rectangle, got " +
               FieldCodec<Vec2>::Write(anchor).dump());
  // Equal anchors pass. Each axis counts alone: (0.2, 0.6) to (0.8, 0.5) fails on y.
  if (anchorMin.x > anchorMax.x || anchorMin.y > anchorMax.y)
    ctx.Fail("field 'anchorMin': " + FieldCodec<Vec2>::Write(anchorMin).dump() + " lies beyond anchorMax " +
             FieldCodec<Vec2>::Write(anchorMax).dump());
}

SD_REGISTER_COMPONENT(RectTransform)

}  // namespace sd
