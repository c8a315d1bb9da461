#pragma once
// Language names as the engine gives them ("French", "Spanish", ...) and the locales
// that name them ("fr", "fr_FR.UTF-8", "pt-BR").
#include <optional>
#include <string>
#include <string_view>

namespace sd {

// The English name of an ISO 639-1 language code ("fr" is "French"); nullopt when unknown.
std::optional<std::string> LanguageOfCode(std::string_view code);

// The language of a locale: "fr_FR.UTF-8@euro", "fr-FR" and "fr" are "French"; the
// C and POSIX locales are "English"; nullopt when the language is unknown.
std::optional<std::string> LanguageOfLocale(std::string_view locale);

// A language given by name, with or without region ("French", "french", "French (France)"),
// or by locale ("fr_FR"); nullopt when it names no language the engine knows.
std::optional<std::string> LanguageNamed(std::string_view text);

}  // namespace sd
