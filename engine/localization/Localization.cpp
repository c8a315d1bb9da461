/*
 * Loads the term table on first use, keeps the index of the current language's column and looks up
 * terms in it. The public functions go through the current engine's module, whose lookups call
 * Table() before they read current_, because loading also picks the first language. Setting a
 * different language notifies every component.
 */
#include "engine/localization/Localization.h"

#include <cctype>

#include "engine/localization/Locale.h"
#include "engine/localization/LocalizationModule.h"

namespace sd {

namespace {

// Drops the region and lowers the case: "French (France)" becomes "french".
std::string Base(std::string_view name) {
  std::string_view base = name.substr(0, name.find('('));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  std::string lower(base);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

LocalizationModule& Kit() { return Engine::Current().module<LocalizationModule>(); }

}  // namespace

const TermTable& LocalizationModule::Table() {
  if (table_) return *table_;
  // The empty table is put in place before loading, so a failed load is logged once and not tried
  // again; lookups then find no language and no term.
  table_.emplace();
  try {
    *table_ = TermTable::Load(engine_.config().contentDir + "/assets/localization/terms.csv");
  } catch (const LoadError& e) {
    engine_.Log(LogLevel::Error, std::string("localization: ") + e.what());
  }
  // current_ is an index into languages, so disabled columns are skipped here, not removed from
  // the table.
  for (size_t i = 0; i < table_->languages.size() && !current_; ++i)
    if (table_->languages[i].enabled) current_ = i;
  return *table_;
}

std::optional<size_t> LocalizationModule::Find(std::string_view name) {
  const TermTable& table = Table();
  if (name.empty()) return std::nullopt;
  const std::string wanted = Base(name);
  // Lets "fr_FR" find a column named "French" or "French (Canada)", since known is then "French".
  const std::optional<std::string> known = LanguageNamed(name);
  for (size_t i = 0; i < table.languages.size(); ++i) {
    if (!table.languages[i].enabled) continue;
    const std::string column = Base(table.languages[i].name);
    if (column == wanted || (known && column == Base(*known))) return i;
  }
  return std::nullopt;
}

bool LocalizationModule::Set(std::string_view name) {
  const std::optional<size_t> column = Find(name);
  if (!column) {
    engine_.Log(LogLevel::Warning,
                "localization: no language \"" + std::string(name) + "\"; the language stays " + CurrentName());
    return false;
  }
  const bool changed = current_ != column;
  // Assigned before the components are told, since they may ask for translations at once.
  current_ = column;
  if (changed) TellLanguageChanged();
  return true;
}

void LocalizationModule::TellLanguageChanged() {
  // Every component hears of it, shown or hidden, so that no label stays in the old language.
  engine_.ForEachComponent([](Component& c) { c.OnLanguageChanged(); });
}

const std::string& LocalizationModule::CurrentName() {
  const TermTable& table = Table();
  return current_ ? table.languages[*current_].name : noLanguage_;
}

std::string LocalizationModule::Translate(std::string_view term) {
  const TermTable& table = Table();
  const auto row = table.terms.find(std::string(term));
  if (row == table.terms.end()) {
    WarnOnce(term, "localization: no term \"" + std::string(term) + "\"");
    return std::string(term);
  }
  // Parsing gives each term one cell per language, disabled ones included, so current_ indexes
  // both lists.
  if (!current_ || row->second[*current_].empty()) {
    WarnOnce(term, "localization: the term \"" + std::string(term) + "\" has no " + CurrentName() + " translation");
    return std::string(term);
  }
  return row->second[*current_];
}

void LocalizationModule::WarnOnce(std::string_view term, const std::string& text) {
  // emplace reports true only for a new pair, so a term may warn again under another language.
  if (warned_.emplace(CurrentName(), std::string(term)).second) engine_.Log(LogLevel::Warning, text);
}

namespace Localization {
bool HasLanguage(std::string_view name) { return Kit().Find(name).has_value(); }
bool SetCurrentLanguage(std::string_view name) { return Kit().Set(name); }
const std::string& CurrentLanguage() { return Kit().CurrentName(); }
std::string Translate(std::string_view term) { return Kit().Translate(term); }
}  // namespace Localization

}  // namespace sd
