// The whole run as a player meets it: the start screen's consent, the menu, a game to its
// end and back to the menu, on the real scenes and with no error line.
#include <fstream>

#include "engine/ui/Canvas.h"
#include "tests/startscreen/StartScreenTest.h"

namespace startscreentest {
namespace {

using WholeRunTest = StartScreenTest;

TEST_F(WholeRunTest, FromTheStartScreenThroughConsentTheMenuAndAGameBackToTheMenu) {
  // The menu comes at about 2.4 s and shows PLAY 2 s later; the game comes 2 s after PLAY and
  // frees the player 2 s after that; the end screen offers its buttons 8 s into the end.
  Launch launch;
  launch.steps = R"({"at": 2, "tap": ")" + kAgree + R"("},
      {"at": 6, "tap": "Canvas_Menu/MainMenu/Button_PLAY"},
      {"at": 11, "place": {"object": "Player", "position": [0, 0.1, 36], "rotation": [0, 0, 0]}},
      {"at": 21, "tap": "Canvas_EndGame/EndGame_Buttons/Button_QuitToMenu"})";
  Begin(launch);
  RunUntil(26.5);

  std::vector<std::string> scenes;
  for (auto& e : Events("scene")) scenes.push_back(e["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{"StartScreen", "Menu", "Game", "Menu"}));
  EXPECT_EQ(ServiceCalls("analytics").at(2), "StartDataCollection");
  EXPECT_EQ(ConsentFlags(), BothFlags(false));
  // Each visit to the menu shows the banner.
  EXPECT_EQ(Events("service", {{"service", "ads"}, {"call", "ShowBanner"}}).size(), 2u);
  std::ifstream saved(dataDir() / "save.json");
  const sd::TraceJson save = sd::TraceJson::parse(saved);
  EXPECT_TRUE(save.value("hasSeenAnalyticsGDPR", false));
  EXPECT_TRUE(save.value("hasAlready_FinishedTheGame_Once", false));
  // The consent manager and its canvases came along, switched off.
  EXPECT_FALSE(Get<sd::Canvas>(kDialog).enabled());
  EXPECT_FALSE(Get<sd::Canvas>(kStartCanvas).enabled());
  EXPECT_TRUE(Object("Canvas_Menu/MainMenu").activeSelf());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace startscreentest
