#include "engine/ui/CanvasGroup.h"

namespace sd {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.field("alpha", &CanvasGroup::alpha).field("interactable", &CanvasGroup::interactable).field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::OnValidate(LoadContext& ctx) {
  if (alpha < 0 || alpha > 1) ctx.Fail("field 'alpha': expected 0 to 1, got " + Json(alpha).dump());
}

SD_REGISTER_COMPONENT(CanvasGroup)

}  // namespace sd
