/*
 * Checks the parser of the translation table, first on short texts and then on the game's real
 * file. Parse takes the text and a file name used only in messages here, while Load reads from a
 * path. A bad table must throw LoadError with file and line; a good one gives languages in column
 * order and, for each term, a list of translations in that same order.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/localization/TermTable.h"

namespace {

TEST(TermTable, ABadTableIsALoadErrorNamingTheFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "t.csv:1: empty table"},
      {"Key,English\nA,a\n", "t.csv:1: the header must start with \"Term\", found \"Key\""},
      {"Term\nA\n", "t.csv:1: the header names no language"},
      {"Term,English,,French\n", "t.csv:1: column 3 names no language"},
      {"Term,English,English\n", "t.csv:1: the language \"English\" has two columns"},
      {"Term,English\nA,a\nB,b,extra\n", "t.csv:3: the row of \"B\" has 3 cells; the header has 2"},
      {"Term,English\n\n\nA\n", "t.csv:4: the row of \"A\" has 1 cells; the header has 2"},
      {"Term,English\n,orphan\n", "t.csv:2: a row without a term"},
      {"Term,English\nA,a\nB,b\nA,again\n", "t.csv:4: the term \"A\" is already on line 2"},
      {"Term,English\nA,\"never closed\nB,b\n", "t.csv:2: a quoted cell opened here is never closed"},
      {"Term,English\nA,\"closed\" then text\n", "t.csv:2: text after the closing quote of a cell"},
  };
  for (const Case& c : cases) {
    try {
      sd::TermTable::Parse(c.text, "t.csv");
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const sd::LoadError& e) {
      // Only the start of the message is compared, so it may carry further detail after the
      // expected text.
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.error).size()), c.error) << e.what();
    }
  }
}

TEST(TermTable, ReadsSpreadsheetCsv) {
  // The text has a byte order mark, CRLF line ends, a blank row, doubled quotes and a line break
  // inside a quoted cell. That inner break is kept as \r\n.
  const auto table = sd::TermTable::Parse(
      "\xEF\xBB\xBFTerm,English,Spanish [disabled]\r\nA,\"x, \"\"y\"\"\r\nz\",\r\n\r\nB,b,\"\"\r\n", "t.csv");
  ASSERT_EQ(table.languages.size(), 2u);
  EXPECT_EQ(table.languages[0].name, "English");
  EXPECT_TRUE(table.languages[0].enabled);
  // The " [disabled]" mark is cut from the name and clears the enabled flag, but the column keeps
  // its place.
  EXPECT_EQ(table.languages[1].name, "Spanish");
  EXPECT_FALSE(table.languages[1].enabled);
  // An empty cell stays as an empty string, so positions still match the languages.
  EXPECT_EQ(table.terms.at("A"), (std::vector<std::string>{"x, \"y\"\r\nz", ""}));
  EXPECT_EQ(table.terms.at("B"), (std::vector<std::string>{"b", ""}));
}

// The game's own table: the six languages in the order of the game's enumeration, every
// term translated into each of them.
TEST(TermTable, TheGamesTableTranslatesEveryTermIntoItsSixLanguages) {
  const auto table = sd::TermTable::Load(SIXDOORS_SOURCE_CONTENT_DIR "/assets/localization/terms.csv");
  std::vector<std::string> names;
  for (auto& language : table.languages) {
    names.push_back(language.name);
    EXPECT_TRUE(language.enabled) << language.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Portuguese", "Hindi", "Indonesian", "French", "German"}));
  for (auto& [term, translations] : table.terms)
    for (size_t i = 0; i < translations.size(); ++i)
      EXPECT_FALSE(translations[i].empty()) << term << " in " << names[i];
  // Looked up by name because the loop above would also pass on a table that lacks them.
  for (const char* term : {"Options_GRAPHICS_BEST_PERFORMANCE", "Options_GRAPHICS_BALANCED", "Options_GRAPHICS_BEST_QUALITY"})
    EXPECT_TRUE(table.terms.contains(term)) << term;
}

}  // namespace
