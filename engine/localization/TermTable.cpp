/*
 * Reads the term table from CSV text and checks it strictly: the first fault in the text throws a
 * LoadError with file name and line, so no partly filled table is returned. The header fixes the
 * languages, and every further row must have the same number of cells. That keeps the translations
 * of a term in step with the languages list, index for index.
 */
#include "engine/localization/TermTable.h"

#include <unordered_set>

#include "engine/core/Errors.h"
#include "engine/core/FileContents.h"
#include "engine/localization/Csv.h"

namespace sd {

namespace {

constexpr std::string_view kDisabledMark = " [disabled]";
// Far beyond any table of ours; it bounds what a wrong path (a device, a pipe) makes us read.
constexpr size_t kMaxTableBytes = 64u << 20;

// "German [disabled]" gives the name "German" with enabled false; the mark's leading space is part
// of it.
TermTable::Language ParseLanguageHeader(const std::string& cell) {
  if (cell.ends_with(kDisabledMark)) return {cell.substr(0, cell.size() - kDisabledMark.size()), false};
  return {cell, true};
}

}  // namespace

TermTable TermTable::Load(const std::string& path) { return Parse(ReadFileContents(path, kMaxTableBytes), path); }

TermTable TermTable::Parse(std::string_view text, const std::string& fileName) {
  std::vector<CsvRow> rows;
  try {
    rows = ParseCsv(text);
  } catch (const CsvError& e) {
    throw LoadError(fileName + ":" + std::to_string(e.line) + ": " + e.what());
  }
  auto fail = [&](int line, const std::string& what) -> void {
    throw LoadError(fileName + ":" + std::to_string(line) + ": " + what);
  };
  // Must come first: the header reference below needs a row. ParseCsv gives each row at least one
  // cell, so front() is valid.
  if (rows.empty()) fail(1, "empty table: expected a header \"Term,English,...\"");
  const CsvRow& header = rows.front();
  if (header.cells.front() != "Term") fail(header.line, "the header must start with \"Term\", found \"" + header.cells.front() + "\"");
  if (header.cells.size() < 2) fail(header.line, "the header names no language");

  TermTable table;
  std::unordered_set<std::string> languageNames;
  for (size_t c = 1; c < header.cells.size(); ++c) {
    Language language = ParseLanguageHeader(header.cells[c]);
    if (language.name.empty()) fail(header.line, "column " + std::to_string(c + 1) + " names no language");
    // Compared after the mark is cut, so "French" and "French [disabled]" clash.
    if (!languageNames.insert(language.name).second)
      fail(header.line, "the language \"" + language.name + "\" has two columns");
    table.languages.push_back(std::move(language));
  }

  std::unordered_map<std::string, int> lineOfTerm;
  for (size_t r = 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    const std::string& term = row.cells.front();
    if (row.cells.size() != header.cells.size())
      fail(row.line, "the row of \"" + term + "\" has " + std::to_string(row.cells.size()) + " cells; the header has " +
                         std::to_string(header.cells.size()));
    // A row of only commas is not blank to ParseCsv, so it ends here when its cell count fits.
    if (term.empty()) fail(row.line, "a row without a term");
    if (auto [it, added] = lineOfTerm.emplace(term, row.line); !added)
      fail(row.line, "the term \"" + term + "\" is already on line " + std::to_string(it->second));
    // Without the term itself, cell i belongs to languages[i].
    table.terms.emplace(term, std::vector<std::string>(row.cells.begin() + 1, row.cells.end()));
  }
  return table;
}

}  // namespace sd
