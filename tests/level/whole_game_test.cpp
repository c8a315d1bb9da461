// The whole game on the real scene, as a tester plays it: each button pressed through the
// ray, the corridor walked through its open doors, the end zone reached, play again from the
// end screen; the new game knows it was finished once and draws the buttons' places.
#include <fstream>

#include "game/Scripts/Managers/GameManager.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

constexpr uint64_t kSeed = 3;
constexpr long long kPressEvery = 20;   // frames between two buttons
constexpr long long kWalkFrom = 200;    // the doors are open and the start has freed the player
constexpr long long kEndFrame = 400;    // placed into the end zone
constexpr long long kButtonsAfter = 8 * 60 + 2;
constexpr long long kClick = kEndFrame + kButtonsAfter + 10;
constexpr long long kReplayed = kClick + 180;  // after the 3 s fade
const std::string kPlayAgain = "Canvas_EndGame/EndGame_Buttons/Button_PlayAgain";

using WholeGameTest = LevelTest;

TEST_F(WholeGameTest, SixButtonsTheDoorsTheEndAndPlayAgainWithButtonsAtRandomPlaces) {
  // The buttons' first places, where a first game finds them.
  Start(Level("Game", kSeed));
  Frame();
  std::string steps;
  for (size_t i = 0; i < kColours.size(); ++i) {
    const long long at = 5 + kPressEvery * static_cast<long long>(i);
    steps += FacingButton(at, kColours[i]) + "," + ClickStep(at + 5) + ",";
  }
  steps += Place(kWalkFrom, {0, 0.02f, 17}, 0) + R"(, {"frame": )" + std::to_string(kWalkFrom + 1) +
           R"(, "key_down": "W"}, {"frame": )" + std::to_string(kEndFrame - 20) + R"(, "key_up": "W"},)";
  steps += Place(kEndFrame, {0, 0.1f, 36}, 0) + R"(, {"frame": )" + std::to_string(kClick) +
           R"(, "tap": ")" + kPlayAgain + "\"}";
  StartWithSteps(Level("Game", kSeed), steps);

  RunTo(kWalkFrom);
  for (auto& colour : kColours) EXPECT_TRUE(Open(colour)) << colour;
  RunTo(kEndFrame - 1);
  EXPECT_GT(Object("Player").transform().position().z, 20.0f);  // past the doors
  RunTo(kEndFrame + kButtonsAfter);
  EXPECT_EQ(ShownAt("Canvas_EndGame/EndGame_Buttons"), std::vector<long long>{kEndFrame + kButtonsAfter});

  RunTo(kReplayed + 1);
  EXPECT_EQ(FramesWhere([](auto& e) { return e["event"] == "scene" && e["name"] == "Game"; }).size(), 2u);
  Frame();  // the spawn spots have started
  EXPECT_TRUE(GameManager::instance->Get_hasAlreadyFinishedTheGameOnce());
  std::ifstream saved(dataDir() / "save.json");
  EXPECT_TRUE(sd::TraceJson::parse(saved).value("hasAlready_FinishedTheGame_Once", false));
  int movedAway = 0;
  for (auto& colour : kColours) {
    const int entry = EntryOf(colour);
    EXPECT_GE(entry, 0) << colour;
    if (entry > 0) ++movedAway;
  }
  EXPECT_GT(movedAway, 0);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace leveltest
