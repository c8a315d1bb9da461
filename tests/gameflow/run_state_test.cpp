// The game's class-wide state lasts one run: a run never sees what an earlier one left, and
// every such field of the game's components is put back by the one reset the harness calls.
#include <filesystem>
#include <regex>
#include <sstream>

#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"
#include "game/Scripts/Player/PlayerManager.h"
#include "tests/gameflow/FlowFixture.h"

namespace gameflowtest {
namespace {

TEST_F(FlowTest, ARunStartsWithNoneOfTheManagersOrGameStateAnEarlierRunLeft) {
  Start(Settings("Game", kGame));
  Frame();
  ASSERT_TRUE(GameManager::instance.alive());
  ASSERT_EQ(GlobalVariablesManager::CurrentGameState, GameState::InGame);

  Start("Doors");  // no manager of its own
  Frame();
  EXPECT_TRUE(GameManager::instance.unset());
  EXPECT_TRUE(AudioManager::instance.unset());
  EXPECT_TRUE(PlayerManager::instance.unset());
  EXPECT_EQ(GlobalVariablesManager::CurrentGameState, GameState::None);
}

TEST(RunState, EveryClassWideFieldOfTheGamesComponentsIsReset) {
  const std::filesystem::path scripts = kGame + "/Scripts";
  const std::string reset = testsupport::ReadText(scripts / "RunState.cpp");
  // A class-wide value that can change: `static inline` without const or constexpr.
  const std::regex field(R"(^\s*static\s+inline\s+(?!const\b|constexpr\b)[^=;(]*?\b(\w+)\s*(=[^;]*)?;)");
  const std::regex owner(R"(^\s*(?:class|struct)\s+(\w+))");
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scripts)) {
    if (entry.path().extension() != ".h") continue;
    std::istringstream lines(testsupport::ReadText(entry.path()));
    std::string type;
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (std::regex_search(line, m, owner)) type = m[1];
      if (!std::regex_search(line, m, field)) continue;
      ++found;
      const std::string name = type + "::" + m[1].str();
      EXPECT_NE(reset.find(name + " = "), std::string::npos) << name << " (" << entry.path().filename().string()
                                                             << ") is not put back in RunState.cpp";
    }
  }
  EXPECT_GT(found, 0) << "no class-wide field found: the search no longer matches the sources";
}

}  // namespace
}  // namespace gameflowtest
