/*
 * Picks the device language from the configuration, or else from the locale variables in order of
 * precedence. The first source that is present decides, even when its language is not recognised.
 */
#include "engine/device/DeviceLanguage.h"

#include <optional>
#include <string_view>

#include "engine/device/Environment.h"
#include "engine/localization/Locale.h"

namespace sd {

namespace {

// The first known language of a colon-separated list such as LANGUAGE's "pt_BR:pt:en".
std::optional<std::string> FirstLanguageOfList(std::string_view list) {
  while (!list.empty()) {
    const size_t colon = list.find(':');
    // For "pt_BR:pt:en" this tries pt_BR, then pt, then en; at the last entry colon is npos and
    // substr takes the rest.
    if (auto language = LanguageOfLocale(list.substr(0, colon))) return language;
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

}  // namespace

std::string DeviceLanguage(const EngineConfig& config) {
  if (!config.deviceLanguage.empty()) return LanguageNamed(config.deviceLanguage).value_or("Unknown");
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = EnvironmentVariable(config, variable);
    if (!value) continue;
    // Only LANGUAGE holds a list; an unrecognised value gives "Unknown" without trying the next
    // variable.
    return (std::string_view(variable) == "LANGUAGE" ? FirstLanguageOfList(*value) : LanguageOfLocale(*value))
        .value_or("Unknown");
  }
  return "English";
}

}  // namespace sd
