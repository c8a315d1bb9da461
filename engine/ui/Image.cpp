/*
 * Binds the image's fields, including the private fill amount, and keeps that amount within 0 to
 * 1.
 */
#include "engine/ui/Image.h"

namespace sd {

void Image::Reflect(TypeBuilder<Image>& t) {
  t.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("fillMethod", &Image::fillMethod)
      .field("fillAmount", &Image::fillAmount_)
      .field("raycastTarget", &Image::raycastTarget)
      .field("touchOnly", &Image::touchOnly);
}

void Image::setFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

void Image::OnValidate(LoadContext& ctx) {
  // Loading writes fillAmount_ directly, past the setter's clamp, so 1.2 in a scene fails here
  // while setFillAmount(1.2) stores 1.
  if (fillAmount_ < 0 || fillAmount_ > 1) ctx.Fail("field 'fillAmount': expected 0 to 1, got " + Json(fillAmount_).dump());
}

SD_REGISTER_COMPONENT(Image)

}  // namespace sd
