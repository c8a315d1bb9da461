/*
 * Loads a label's fields, rejects font sizes of zero or less, and fills in translated text.
 */
#include "engine/ui/Text.h"

#include "engine/localization/Localization.h"

namespace sd {

void Text::Reflect(TypeBuilder<Text>& t) {
  t.field("text", &Text::text).field("term", &Text::term).field("fontSize", &Text::fontSize).field("color", &Text::color).field("alignment", &Text::alignment);
}

void Text::OnValidate(LoadContext& ctx) {
  if (fontSize <= 0) ctx.Fail("field 'fontSize': expected a positive size in pixels, got " + std::to_string(fontSize));
}

// With a term set, whatever `text` held is overwritten on each call.
void Text::Retranslate() {
  if (!term.empty()) text = Localization::Translate(term);
}

SD_REGISTER_COMPONENT(Text)

}  // namespace sd
