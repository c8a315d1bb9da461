/*
 * Maps codes, locales and names to one English language name through a fixed table. The three
 * lookups build on each other: LanguageNamed tries the names first and falls back to
 * LanguageOfLocale, which cuts the locale down to its code for LanguageOfCode. Codes and names are
 * compared without regard to case, and unknown or empty input gives nullopt.
 */
#include "engine/localization/Locale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>


namespace sd {

namespace {

// Common ISO 639-1 codes, with the older codes some systems still report ("in", "iw").
constexpr std::array<std::pair<std::string_view, std::string_view>, 64> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"bn", "Bengali"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"cy", "Welsh"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},
    {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},     {"ga", "Irish"},
    {"gl", "Galician"},   {"gu", "Gujarati"},   {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"},  {"hy", "Armenian"},   {"id", "Indonesian"}, {"in", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},    {"iw", "Hebrew"},     {"ja", "Japanese"},   {"ka", "Georgian"},   {"kk", "Kazakh"},
    {"km", "Khmer"},      {"kn", "Kannada"},    {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"mk", "Macedonian"}, {"ml", "Malayalam"},  {"mr", "Marathi"},    {"ms", "Malay"},      {"nb", "Norwegian"},
    {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pa", "Punjabi"},    {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "Serbian"},    {"sv", "Swedish"},    {"sw", "Swahili"},    {"ta", "Tamil"},      {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

// The lambda takes unsigned char because std::tolower is undefined for negative character values,
// which a plain char can hold.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The result is a view into the caller's text, so it must not outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::string> LanguageOfCode(std::string_view code) {
  const std::string lower = Lower(code);
  // Several codes may share a name (no, nb and nn are all Norwegian), but each code appears once.
  for (auto& [iso, name] : kLanguages)
    if (iso == lower) return std::string(name);
  return std::nullopt;
}

std::optional<std::string> LanguageOfLocale(std::string_view locale) {
  locale = Trim(locale);
  // Cut before the next test, so that C.UTF-8 also counts as the C locale.
  locale = locale.substr(0, locale.find_first_of(".@"));  // codeset and modifier
  if (locale == "C" || locale == "POSIX") return "English";
  // pt_BR.UTF-8 has become pt_BR by now and is looked up as pt; without a separator the whole text
  // is the code.
  return LanguageOfCode(locale.substr(0, locale.find_first_of("_-")));
}

std::optional<std::string> LanguageNamed(std::string_view text) {
  text = Trim(text);
  const std::string_view base = Trim(text.substr(0, text.find('(')));  // "French (France)"
  const std::string lower = Lower(base);
  for (auto& [iso, name] : kLanguages)
    if (Lower(name) == lower) return std::string(name);
  // Reached when no name matches: fr_FR is no name, but its code fr gives French.
  return LanguageOfLocale(text);
}

}  // namespace sd
