/*
 * Binds the group's fields, rejects a loaded alpha outside 0 to 1, and gives access to alpha by
 * name.
 */
#include "engine/ui/CanvasGroup.h"

namespace sd {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.field("alpha", &CanvasGroup::alpha).field("interactable", &CanvasGroup::interactable).field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::OnValidate(LoadContext& ctx) {
  if (alpha < 0 || alpha > 1) ctx.Fail("field 'alpha': expected 0 to 1, got " + Json(alpha).dump());
}

std::optional<float> CanvasGroup::GetAnimatedFloat(std::string_view name) const {
  // Other names give nullopt here and false in SetAnimatedFloat, which tells an unknown name from
  // an alpha of 0.
  if (name == "alpha") return alpha;
  return std::nullopt;
}

bool CanvasGroup::SetAnimatedFloat(std::string_view name, float value) {
  if (name != "alpha") return false;
  alpha = value;
  return true;
}

SD_REGISTER_COMPONENT(CanvasGroup)

}  // namespace sd
