/*
 * Binds the button's click list, interactable flag and shortcut to named fields, and fails a load
 * whose non-empty shortcut matches no key name.
 */
#include "engine/ui/Button.h"

#include "engine/input/ControlNames.h"

namespace sd {

void Button::Reflect(TypeBuilder<Button>& t) {
  t.field("onClick", &Button::onClick).field("interactable", &Button::interactable).field("shortcutKey", &Button::shortcutKey);
}

void Button::OnValidate(LoadContext& ctx) {
  if (!shortcutKey.empty() && !CanonicalKeyName(shortcutKey))
    ctx.Fail("field 'shortcutKey': no key is named \"" + shortcutKey + "\" (keys go by their SDL names: \"Escape\", \"Return\")");
}

SD_REGISTER_COMPONENT(Button)

}  // namespace sd
