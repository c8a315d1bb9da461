/*
 * Checks how a device language name is picked from the locale variables or from a configured
 * value. Each case builds its own EngineConfig, whose environment function supplies the variables,
 * so no engine has to be started. LanguageNamed, which reads a single name or locale, is also
 * called directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/device/DeviceLanguage.h"
#include "engine/localization/Locale.h"

namespace {

TEST(DeviceLanguage, ComesFromTheLocaleVariablesInOrder) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    const char* language;
  };
  // The later rows fix the precedence: LC_ALL beats LC_MESSAGES, which beats LANG. A non-empty
  // LANGUAGE list beats LANG and gives its first known entry, so "xx:hi" is Hindi; with no known
  // entry the answer is "Unknown", not LANG's French.
  const Case cases[] = {
      {{{"LANG", "fr_FR.UTF-8"}}, "French"},
      {{{"LANG", "es"}}, "Spanish"},
      {{{"LANG", "de_DE@euro"}}, "German"},
      {{{"LANG", "hi_IN"}}, "Hindi"},
      {{{"LANG", "id_ID.UTF-8"}}, "Indonesian"},
      {{{"LANG", "in_ID"}}, "Indonesian"},
      {{{"LANG", "pt-BR"}}, "Portuguese"},
      {{{"LANG", "C.UTF-8"}}, "English"},
      {{{"LANG", "POSIX"}}, "English"},
      {{{"LANG", "tlh_XX"}}, "Unknown"},
      {{}, "English"},
      {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "de_DE"}}, "German"},
      {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LC_ALL", "it_IT"}}, "Italian"},
      {{{"LANG", "fr_FR"}, {"LANGUAGE", "pt_BR:pt:en"}}, "Portuguese"},
      {{{"LANG", "fr_FR"}, {"LANGUAGE", "xx:hi"}}, "Hindi"},
      {{{"LANG", "fr_FR"}, {"LANGUAGE", ""}}, "French"},
      {{{"LANG", "fr_FR"}, {"LANGUAGE", "xx"}}, "Unknown"},
  };
  for (const Case& c : cases) {
    sd::EngineConfig config;
    // Returning nullopt keeps an unset variable distinct from one set to an empty string, which
    // the LANGUAGE="" row needs.
    config.environment = [&](const std::string& name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    std::string described;
    for (auto& [name, value] : c.env) described += name + "=" + value + " ";
    EXPECT_EQ(sd::DeviceLanguage(config), c.language) << described;
  }
}

TEST(DeviceLanguage, TheConfiguredOneWinsOverTheEnvironment) {
  struct Case {
    const char* configured;
    const char* language;
  };
  // "Klingon" gives "Unknown" rather than the environment's Spanish: an unrecognised configured
  // value does not fall back.
  const Case cases[] = {
      {"French", "French"}, {"german", "German"}, {"fr_FR", "French"}, {"pt", "Portuguese"},
      {"Hindi (India)", "Hindi"}, {"Klingon", "Unknown"},
  };
  for (const Case& c : cases) {
    sd::EngineConfig config;
    config.deviceLanguage = c.configured;
    config.environment = [](const std::string&) -> std::optional<std::string> { return "es_ES"; };
    EXPECT_EQ(sd::DeviceLanguage(config), c.language) << c.configured;
  }
}

TEST(DeviceLanguage, LanguageNamedAcceptsNamesAndLocales) {
  EXPECT_EQ(sd::LanguageNamed("  Indonesian "), "Indonesian");
  EXPECT_EQ(sd::LanguageNamed("en_GB"), "English");
  EXPECT_EQ(sd::LanguageNamed("zh-Hant-TW"), "Chinese");
  EXPECT_EQ(sd::LanguageNamed("English(US)"), "English");
  EXPECT_EQ(sd::LanguageNamed(""), std::nullopt);
  // A known name must end where the word ends: "English(US)" stops at the parenthesis, but
  // "Frenchy" is no match.
  EXPECT_EQ(sd::LanguageNamed("Frenchy"), std::nullopt);
}

}  // namespace
