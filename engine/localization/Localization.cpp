#include "engine/localization/Localization.h"

#include <cctype>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/localization/Locale.h"
#include "engine/localization/TermTable.h"

namespace sd::Localization {

namespace {

std::string Base(std::string_view name) {
  std::string_view base = name.substr(0, name.find('('));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  std::string lower(base);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

class Kit : public EngineModule {
 public:
  explicit Kit(Engine& engine) : engine_(engine) {
    const std::string path = engine.config().contentDir + "/assets/localization/terms.csv";
    try {
      table_ = TermTable::Load(path);
    } catch (const LoadError& e) {
      engine.Log(LogLevel::Error, std::string("localization: ") + e.what());
    }
    for (size_t i = 0; i < table_.languages.size() && !current_; ++i)
      if (table_.languages[i].enabled) current_ = i;
  }

  // The enabled column a name or locale stands for.
  std::optional<size_t> Find(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    const std::string wanted = Base(name);
    const std::optional<std::string> known = LanguageNamed(name);
    for (size_t i = 0; i < table_.languages.size(); ++i) {
      if (!table_.languages[i].enabled) continue;
      const std::string column = Base(table_.languages[i].name);
      if (column == wanted || (known && column == Base(*known))) return i;
    }
    return std::nullopt;
  }

  bool Set(std::string_view name) {
    const std::optional<size_t> column = Find(name);
    if (!column) {
      engine_.Log(LogLevel::Warning, "localization: no language \"" + std::string(name) + "\"; the language stays " +
                                         CurrentName());
      return false;
    }
    current_ = column;
    return true;
  }

  const std::string& CurrentName() const { return current_ ? table_.languages[*current_].name : noLanguage_; }

  std::string Translate(std::string_view term) {
    const auto row = table_.terms.find(std::string(term));
    if (row == table_.terms.end()) {
      WarnOnce(term, "localization: no term \"" + std::string(term) + "\"");
      return std::string(term);
    }
    if (!current_ || row->second[*current_].empty()) {
      WarnOnce(term, "localization: the term \"" + std::string(term) + "\" has no " + CurrentName() + " translation");
      return std::string(term);
    }
    return row->second[*current_];
  }

 private:
  void WarnOnce(std::string_view term, const std::string& text) {
    if (warned_.emplace(CurrentName(), std::string(term)).second) engine_.Log(LogLevel::Warning, text);
  }

  Engine& engine_;
  TermTable table_;
  std::optional<size_t> current_;
  const std::string noLanguage_;
  std::set<std::pair<std::string, std::string>> warned_;
};

Kit& TheKit() {
  Engine& engine = Engine::Current();
  return engine.EnsureModule<Kit>(engine);
}

}  // namespace

bool HasLanguage(std::string_view name) { return TheKit().Find(name).has_value(); }
bool SetCurrentLanguage(std::string_view name) { return TheKit().Set(name); }
const std::string& CurrentLanguage() { return TheKit().CurrentName(); }
std::string Translate(std::string_view term) { return TheKit().Translate(term); }

}  // namespace sd::Localization
