/*
 * Runs the engine on small content folders and checks language lookup, switching, translation and
 * the labels that follow the language. The fixture starts an engine on the good table before each
 * test; tests of a broken or absent table stop it and start another on their own folder.
 * Localization is reached through static calls, so each result depends on the engine started last
 * and the language set last. Warnings and errors are checked by counting fragments of the trace
 * text.
 */
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneRun.h"

namespace {

class LocalizationTest : public testsupport::RunTest {
 protected:
  void Start(const std::string& content) {
    sd::EngineConfig config;
    config.contentDir = content;
    StartEngine(config);
  }
  void SetUp() override { Start(testsupport::Fixtures("localization")); }
  // Counts occurrences of a fragment in the whole trace so far. The search resumes one character
  // after each hit, so overlapping matches would count too. The trace holds escaped JSON, so a
  // quote inside a message must be searched for as \".
  int Count(const std::string& fragment) const {
    int n = 0;
    const std::string text = TraceText();
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
  }
};

TEST_F(LocalizationTest, FindsALanguageByNameWithOrWithoutRegion) {
  struct Case {
    const char* name;
    bool found;
  };
  // A bare name, a code or another region still finds the language: "FR-ca" finds French, and
  // "Portuguese" finds the column named "Portuguese (Brazil)". Spanish is refused under its name
  // and its locale alike.
  const Case cases[] = {
      {"English", true},      {"french", true},       {"French (France)", true}, {"fr", true},
      {"fr_FR.UTF-8", true},  {"FR-ca", true},        {"Portuguese", true},      {"pt_BR", true},
      {"Portuguese (Brazil)", true},                  {"Spanish", false},        {"es_ES", false},
      {"German", false},      {"", false},            {"Klingon", false},
  };
  for (const Case& c : cases) EXPECT_EQ(sd::Localization::HasLanguage(c.name), c.found) << c.name;
}

TEST_F(LocalizationTest, TranslatesIntoTheCurrentLanguage) {
  EXPECT_EQ(sd::Localization::CurrentLanguage(), "English") << "the table's first language";
  EXPECT_EQ(sd::Localization::Translate("Greeting"), "Hello");
  EXPECT_TRUE(sd::Localization::SetCurrentLanguage("fr_FR"));
  EXPECT_EQ(sd::Localization::CurrentLanguage(), "French");
  EXPECT_EQ(sd::Localization::Translate("Greeting"), "Bonjour");
  EXPECT_TRUE(sd::Localization::SetCurrentLanguage("Portuguese"));
  // The current language is reported under the table's own name, not the one passed in.
  EXPECT_EQ(sd::Localization::CurrentLanguage(), "Portuguese (Brazil)");
  EXPECT_EQ(sd::Localization::Translate("Greeting"), "Olá");
  sd::Localization::SetCurrentLanguage("English");
  EXPECT_EQ(sd::Localization::Translate("Quoted"), "Commas, \"quotes\"\nand a line break");
  EXPECT_EQ(engine().errorCount(), 0);
}

TEST_F(LocalizationTest, ADisabledOrUnknownLanguageLeavesTheCurrentOne) {
  sd::Localization::SetCurrentLanguage("French");
  EXPECT_FALSE(sd::Localization::SetCurrentLanguage("Spanish"));
  EXPECT_FALSE(sd::Localization::SetCurrentLanguage("Klingon"));
  EXPECT_EQ(sd::Localization::CurrentLanguage(), "French");
  // The refusal is a warning that names both the language asked for and the one kept.
  EXPECT_EQ(Count(R"("level":"warning","text":"localization: no language \"Spanish\"; the language stays French")"), 1)
      << TraceText();
}

TEST_F(LocalizationTest, AMissingTermOrTranslationGivesTheTermAndOneWarning) {
  sd::Localization::SetCurrentLanguage("French");
  // Three rounds with an expected count of one show that the warning is given once per missing
  // term, not on each call.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sd::Localization::Translate("Nowhere"), "Nowhere");
    EXPECT_EQ(sd::Localization::Translate("OnlyEnglish"), "OnlyEnglish");
    EXPECT_EQ(sd::Localization::Translate("Quoted"), "Virgules");
  }
  EXPECT_EQ(Count(R"(localization: no term \"Nowhere\")"), 1) << TraceText();
  EXPECT_EQ(Count(R"(localization: the term \"OnlyEnglish\" has no French translation)"), 1) << TraceText();
  // The gap belongs to French only; the same term translates once English is current.
  sd::Localization::SetCurrentLanguage("English");
  EXPECT_EQ(sd::Localization::Translate("OnlyEnglish"), "Only in English");
}

TEST_F(LocalizationTest, ABrokenTableIsAnErrorNamingTheFileAndRowAndGivesTermsBack) {
  // SetUp has already started an engine on the good table, so it is stopped before the next one
  // starts.
  Stop();
  Start(SIXDOORS_TEST_FIXTURES "/localization/ragged");
  EXPECT_EQ(sd::Localization::Translate("Fine"), "Fine");
  // One bad row rejects the whole table: no language is left, and every lookup here returns its
  // term.
  EXPECT_FALSE(sd::Localization::HasLanguage("English"));
  EXPECT_EQ(engine().errorCount(), 1);
  EXPECT_EQ(Count("ragged/assets/localization/terms.csv:5: the row of \\\"Short\\\" has 2 cells; the header has 3"), 1)
      << TraceText();
}

TEST_F(LocalizationTest, AMissingTableIsAnErrorNamingTheFile) {
  Stop();
  Start(SIXDOORS_TEST_FIXTURES "/localization/no-table");
  EXPECT_EQ(sd::Localization::CurrentLanguage(), "");
  EXPECT_EQ(sd::Localization::Translate("Greeting"), "Greeting");
  EXPECT_EQ(Count("no-table/assets/localization/terms.csv: not found"), 1) << TraceText();
}

TEST_F(LocalizationTest, LabelsWithATermFollowTheLanguageShownOrHidden) {
  engine().LoadSceneNow(SIXDOORS_TEST_FIXTURES "/localization/scenes/labels.json");
  // Finds the label again on each call, so every check reads the text as it is at that moment.
  auto text = [&](const char* path) { return engine().Find(path)->GetComponent<sd::Text>()->text; };
  EXPECT_EQ(text("Canvas/Shown"), "Hello");
  EXPECT_EQ(text("Canvas/Written"), "12 fps");
  ASSERT_TRUE(sd::Localization::SetCurrentLanguage("French"));
  EXPECT_EQ(text("Canvas/Shown"), "Bonjour") << "at once, not at the next frame";
  // The hidden label is updated while hidden, so it need not catch up when shown.
  EXPECT_EQ(text("Canvas/Hidden"), "Bonjour");
  EXPECT_EQ(text("Canvas/Written"), "12 fps");
  EXPECT_FALSE(sd::Localization::SetCurrentLanguage("Spanish"));
  EXPECT_EQ(text("Canvas/Shown"), "Bonjour") << "a refused language changes nothing";
}

}  // namespace
