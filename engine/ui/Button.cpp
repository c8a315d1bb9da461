#include "engine/ui/Button.h"

namespace sd {

void Button::Reflect(TypeBuilder<Button>& t) { t.field("onClick", &Button::onClick).field("interactable", &Button::interactable); }

SD_REGISTER_COMPONENT(Button)

}  // namespace sd
