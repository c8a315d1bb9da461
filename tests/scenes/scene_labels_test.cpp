// Every label the player reads in the game's own scenes and their prefabs is a term of the
// localization table with a translation in each of the game's six languages; the only labels
// without a term are those the code writes, which a component's field names. A change of
// language re-translates the labels on screen at once. The testers' debug menu is left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/localization/TermTable.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Managers/Languages.h"
#include "tests/support/SceneRun.h"

namespace scenetest {
namespace {

// The scenes players see; the testers' scenes are left out.
std::vector<std::string> PlayerScenes() {
  std::vector<std::string> names;
  for (const char* name : {"StartScreen", "Menu", "Game"})
    if (std::filesystem::exists(testsupport::kGameContent + "/scenes/" + name + ".json")) names.push_back(name);
  return names;
}

// The testers' tools inside the player's scenes: their debug menu is never shown to players.
const std::string kTestersCanvas = "Canvas_Debug";

bool IsTestersTool(const std::string& path) { return path == kTestersCanvas || path.starts_with(kTestersCanvas + "/"); }

// Every text value of a dump: the paths that components' fields and event lists name.
void CollectTexts(const sd::TraceJson& j, std::set<std::string>& out) {
  if (j.is_string()) out.insert(j.get<std::string>());
  if (j.is_array() || j.is_object())
    for (const auto& item : j) CollectTexts(item, out);
}

class SceneLabelsTest : public testsupport::RunTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SceneLabelsTest, EveryLabelIsATermInAllSixLanguagesOrWrittenByCode) {
  const sd::TermTable table = sd::TermTable::Load(testsupport::kGameContent + "/assets/localization/terms.csv");
  std::vector<std::string> columns;
  for (const auto& language : table.languages) columns.push_back(language.name);
  std::vector<std::string> languages;
  for (const auto& [value, name] : sd::EnumNames<Languages>::Values()) languages.push_back(name);
  ASSERT_EQ(columns, languages) << "the table's languages are the game's";

  Start(testsupport::Settings(GetParam()));
  std::set<std::string> named;
  std::vector<const sd::Text*> labels;
  engine().ForEachComponent([&](sd::Component& c) {
    if (auto* label = dynamic_cast<const sd::Text*>(&c))
      labels.push_back(label);
    else
      CollectTexts(engine().Dump(c.gameObject())["components"], named);
  });
  ASSERT_FALSE(labels.empty());
  for (const sd::Text* label : labels) {
    const std::string path = label->gameObject().path();
    if (IsTestersTool(path)) continue;
    if (label->term.empty()) {
      EXPECT_TRUE(named.count(path)) << path << ": a label with no term that no code writes";
      continue;
    }
    const auto row = table.terms.find(label->term);
    ASSERT_NE(row, table.terms.end()) << path << ": no term " << label->term;
    for (size_t i = 0; i < columns.size(); ++i)
      EXPECT_FALSE(row->second[i].empty()) << path << ": " << label->term << " has no " << columns[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLabelsTest, ::testing::ValuesIn(PlayerScenes()),
                         [](const auto& param) { return param.param; });

TEST(SceneLabels, TheLanguageArrowReTranslatesWhatIsOnScreenAtOnce) {
  testsupport::SceneRun run(testsupport::Settings("Menu"));
  run.RunUntil(2.5);
  run.Tap("Canvas_Menu/MainMenu/Button_Options");
  run.Frame();
  const auto text = [&](const std::string& path) { return run.Get<sd::Text>(path).text; };
  EXPECT_EQ(text("Canvas_Menu/MainMenu/Button_PLAY/Label"), "Play");
  struct Step {
    const char* language;
    const char* play;
    const char* title;
    const char* moreGames;
  } steps[] = {{"Portuguese", "Jogar", "Opções", "Mais jogos"},
               {"Hindi", "खेलें", "विकल्प", "और गेम"},
               {"Indonesian", "Main", "Opsi", "Game lainnya"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.language);
    run.Tap("Options/Canvas_Options/Window/MainMenu/Language/Button_Right");
    run.Frame();
    EXPECT_EQ(text("Canvas_Menu/MainMenu/Button_PLAY/Label"), s.play);
    EXPECT_EQ(text("Options/Canvas_Options/Window/Title"), s.title);
    EXPECT_EQ(text("CrossPromotionManager/Canvas_CrossPromotion/Button_MoreVostrelGamesMenu/Label"), s.moreGames);
    // Hidden pages follow too: the popup and the how-to-play page are not on screen now.
    EXPECT_NE(text("Options/Canvas_Options/PopupApplyChanges/Panel/Button_Yes/Label"), "Yes");
  }
}

}  // namespace
}  // namespace scenetest
