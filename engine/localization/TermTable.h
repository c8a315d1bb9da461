#pragma once
// The localization's table of terms: a CSV file whose header is "Term" followed by one
// column per language ("English", "French", ...; "Spanish [disabled]" keeps a column
// that the game must not offer), then one row per term.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sd {

struct TermTable {
  struct Language {
    std::string name;
    bool enabled = true;
  };
  std::vector<Language> languages;
  // Each term's translations, one per language column; empty where untranslated.
  std::unordered_map<std::string, std::vector<std::string>> terms;

  // Throws LoadError naming the file, and the line of the row at fault.
  static TermTable Load(const std::string& path);
  static TermTable Parse(std::string_view text, const std::string& fileName);
};

}  // namespace sd
