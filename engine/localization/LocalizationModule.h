#pragma once
// The localization kit's state: the term table (assets/localization/terms.csv, read when
// first asked for) and the current language. The Localization functions reach it.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/localization/TermTable.h"

namespace sd {

class LocalizationModule : public EngineModule {
 public:
  explicit LocalizationModule(Engine& engine) : engine_(engine) {}

  // The enabled column a name or locale stands for.
  std::optional<size_t> Find(std::string_view name);
  bool Set(std::string_view name);
  const std::string& CurrentName();
  std::string Translate(std::string_view term);

 private:
  const TermTable& Table();
  void TellLanguageChanged();
  void WarnOnce(std::string_view term, const std::string& text);

  Engine& engine_;
  std::optional<TermTable> table_;
  std::optional<size_t> current_;
  const std::string noLanguage_;
  std::set<std::pair<std::string, std::string>> warned_;
};

}  // namespace sd
