#pragma once
// The localization kit: the game's terms in each of its languages, read from
// assets/localization/terms.csv when first asked for. The current language starts as the
// table's first enabled language.
//
//   if (sd::Localization::HasLanguage(sd::Device::language())) ...
//   sd::Localization::SetCurrentLanguage("French");
//   label.text = sd::Localization::Translate("Options_GRAPHICS_BALANCED");
#include <string>
#include <string_view>

namespace sd::Localization {

// Whether the table has an enabled language of that name; a name without region matches
// ("French", "french", "French (France)", "fr" and "fr_FR" all find "French").
bool HasLanguage(std::string_view name);

// Makes the language, matched as HasLanguage matches it, the current one. A name the
// table lacks (or has disabled) leaves the language unchanged, logs a warning and gives false.
// A change re-translates at once every label (sd::Text) that has a term.
bool SetCurrentLanguage(std::string_view name);

// The table's name of the current language; empty when the table has none.
const std::string& CurrentLanguage();

// The term in the current language. A term the table lacks, or an empty translation, gives
// the term itself and a warning, once per term and language.
std::string Translate(std::string_view term);

}  // namespace sd::Localization
