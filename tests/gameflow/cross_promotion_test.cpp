// The cross-promotion window on the real menu: opening and closing with their tweens, the
// button that comes back with the game state, the canvas setters, and the tiles.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Managers/CrossPromotionManager.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"
#include "game/Scripts/UI/Button_CrossPromotion_Download.h"
#include "tests/gameflow/FlowRun.h"

namespace gameflowtest {
namespace {

constexpr double kFrame = FlowRun::kStep;

const std::string kCanvas = "CrossPromotionManager/Canvas_CrossPromotion";
const std::string kMenuButton = kCanvas + "/Button_MoreVostrelGamesMenu";
const std::string kEndButton = kCanvas + "/Button_MoreVostrelGamesEndGame";
const std::string kWindow = kCanvas + "/CrossPromotionWindow";
const std::string kContent = kWindow + "/ScrollView/Content";
const std::string kTile = kContent + "/Tile_CaveLight";
const std::string kTileUrl = "https://play.google.com/store/apps/details?id=com.example.cavelight";

// The menu with its more-games button showing.
struct MenuWithButton : FlowRun {
  // The menu must have brought up its more-games button by 2.5 seconds, since the tests tap it
  // without waiting further.
  MenuWithButton() : FlowRun("Menu") { RunUntil(2.5); }
  float WindowScale() { return Object(kWindow).transform().localScale().x; }
  void Open() {
    Tap(kMenuButton);
    // One frame beyond the 0.2 second growth, so that the window has its full scale when the test
    // goes on.
    RunUntil(realTime() + 0.2 + kFrame);
  }
  // Counts over the whole run, so the tap that opened the window is part of the total that a test
  // expects after closing it.
  size_t Selects() const { return Events("sound", {{"action", "play"}, {"source", "AudioManager/Click_Select"}}).size(); }
};

TEST(CrossPromotionStart, EverythingHiddenWithTheCanvasObjectActiveAndItsCanvasOff) {
  FlowRun run("Services");
  run.Frames(1);
  EXPECT_TRUE(run.Object(kCanvas).activeSelf());
  EXPECT_FALSE(run.Get<sd::Canvas>(kCanvas).enabled());
  for (const std::string& path : {kWindow, kMenuButton, kEndButton}) EXPECT_FALSE(run.Object(path).activeSelf()) << path;
}

TEST(CrossPromotionWindow, OpensFromTheListsStartAndGrowsOverAFifthOfASecond) {
  MenuWithButton run;
  // A position other than zero gives the reset on opening something to undo.
  run.Get<sd::RectTransform>(kContent).anchoredPosition = {0, 320};  // scrolled down last time
  run.Tap(kMenuButton);
  EXPECT_EQ(run.Selects(), 1u);
  EXPECT_EQ(run.Get<sd::RectTransform>(kContent).anchoredPosition, sd::Vec2(0, 0));
  EXPECT_FALSE(run.Object(kMenuButton).activeSelf());
  EXPECT_FALSE(run.Object(kEndButton).activeSelf());
  EXPECT_TRUE(run.Object(kWindow).activeSelf());
  EXPECT_FLOAT_EQ(run.WindowScale(), 0);
  // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, between the two bounds with room for a
  // frame's difference.
  run.RunUntil(run.realTime() + 0.1);
  EXPECT_GT(run.WindowScale(), 0.5f);  // out-quad: past halfway at half time
  EXPECT_LT(run.WindowScale(), 1);
  run.RunUntil(run.realTime() + 0.1 + kFrame);
  EXPECT_FLOAT_EQ(run.WindowScale(), 1);
}

TEST(CrossPromotionWindow, ClosingBringsBackTheButtonOfTheGameState) {
  struct Case {
    GameState state;
    bool menuButton;
  };
  // Menu alone brings back the menu button; the other three states bring back the end-game button.
  const Case cases[] = {{GameState::Menu, true}, {GameState::InGame, false}, {GameState::StartScreen, false}, {GameState::None, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(sd::EnumName(c.state));
    MenuWithButton run;
    run.Open();
    // The state changes while the window is open, so the button must follow the state at the close
    // and not the one at the opening.
    GlobalVariablesManager::CurrentGameState = c.state;
    run.Tap(kWindow + "/Button_Close");
    EXPECT_EQ(run.Selects(), 2u);
    run.RunUntil(run.realTime() + 0.1);
    EXPECT_TRUE(run.Object(kWindow).activeSelf());
    // Below half at half time: the shrink, like the growth, does more than half of its way in the
    // first half.
    EXPECT_LT(run.WindowScale(), 0.5f);
    run.RunUntil(run.realTime() + 0.1 + kFrame);
    // The object is deactivated at the end of the shrink, which is why it was still active 0.1
    // seconds in.
    EXPECT_FALSE(run.Object(kWindow).activeSelf());
    EXPECT_FLOAT_EQ(run.WindowScale(), 0);
    EXPECT_EQ(run.Object(kMenuButton).activeSelf(), c.menuButton);
    EXPECT_EQ(run.Object(kEndButton).activeSelf(), !c.menuButton);
    EXPECT_TRUE(run.Get<sd::Canvas>(kCanvas).enabled());
  }
}

TEST(CrossPromotionWindow, ACloseDuringTheOpeningAndASecondCloseEndHidden) {
  MenuWithButton run;
  run.Tap(kMenuButton);
  run.Frames(4);
  run.Tap(kWindow + "/Button_Close");  // the opening still runs
  run.Frames(1);
  CrossPromotionManager::instance->OnClickButton_Close();
  // This outlasts a 0.2 second tween, so an opening that was still running alongside the close
  // would show up as a visible window or a scale above zero.
  run.RunUntil(run.realTime() + 0.25);
  EXPECT_FALSE(run.Object(kWindow).activeSelf());
  EXPECT_FLOAT_EQ(run.WindowScale(), 0);
  EXPECT_TRUE(run.Object(kMenuButton).activeSelf());
  EXPECT_FALSE(run.Object(kEndButton).activeSelf());
  // One sound for the opening tap and one for each close: the second close still clicks although
  // the window is already closing.
  EXPECT_EQ(run.Selects(), 3u);
}

TEST(CrossPromotionWindow, ASetterWithFalseHidesItWithTheCanvasUntilTheCanvasComesBack) {
  MenuWithButton run;
  run.Open();
  // The setter for one button switches the whole canvas off. The window object keeps its active
  // state and scale, so a later setter with true brings it back fully open, without a new tween.
  CrossPromotionManager::instance->SetButtonMoreGames_InMenu_IsShowing(false);
  EXPECT_FALSE(run.Get<sd::Canvas>(kCanvas).enabled());
  EXPECT_TRUE(run.Object(kWindow).activeSelf());
  CrossPromotionManager::instance->SetButtonMoreGames_EndGame_IsShowing(true);
  EXPECT_TRUE(run.Get<sd::Canvas>(kCanvas).enabled());
  EXPECT_TRUE(run.Object(kWindow).activeSelf());
  EXPECT_FLOAT_EQ(run.WindowScale(), 1);
  EXPECT_TRUE(run.Object(kEndButton).activeSelf());
}

TEST(CrossPromotionTiles, OpenTheirAddressAfterAThirdOfASecondOfGameTime) {
  MenuWithButton run;
  run.Open();
  // The delay runs on game time, so the tap is noted on that clock for the comparison with the
  // event's "t".
  const double tapped = run.engine().time().time;
  run.Tap(kTile);
  EXPECT_EQ(run.Events("sound", {{"action", "play"}, {"source", "AudioManager/Click_Confirm"}}).size(), 1u);
  // One frame before 0.3 seconds nothing may have opened; two frames later the request must be
  // logged.
  run.RunUntil(run.realTime() + 0.3 - kFrame);
  EXPECT_TRUE(run.Events("service", {{"service", "url"}}).empty());
  run.RunUntil(run.realTime() + 2 * kFrame);
  const sd::TraceJson opened = run.First("service", {{"service", "url"}});
  EXPECT_EQ(opened["call"], "open");
  EXPECT_EQ(opened["url"], kTileUrl);
  EXPECT_NEAR(opened["t"].get<double>(), tapped + 0.3, 1.5 * kFrame);
}

TEST(CrossPromotionTiles, WaitForGameTimeAndOpenOncePerTap) {
  MenuWithButton run;
  run.Open();
  run.Tap(kTile);
  run.Frames(3);
  // The second tap starts a wait of its own and leaves the first one running, hence two events at
  // the end.
  run.Tap(kTile);
  run.engine().SetTimeScale(0);
  // Two real seconds are far longer than the 0.3 second wait, but game time stands still.
  run.RunUntil(run.realTime() + 2);
  EXPECT_TRUE(run.Events("service", {{"service", "url"}}).empty());
  run.engine().SetTimeScale(1);
  // Long enough for the whole wait of the second tap, which came just before time stopped.
  run.RunUntil(run.realTime() + 0.35);
  EXPECT_EQ(run.Events("service", {{"service", "url"}, {"url", kTileUrl}}).size(), 2u);
}

TEST(CrossPromotionTiles, EveryTileOpensItsOwnStorePage) {
  MenuWithButton run;
  run.Open();
  const char* tiles[] = {"Tile_CaveLight", "Tile_BlueMaze", "Tile_TowerSteps", "Tile_DeepWell"};
  // Calling OnClick directly does not depend on a tile being in view.
  for (const char* tile : tiles) run.Get<Button_CrossPromotion_Download>(kContent + "/" + tile).OnClick();
  run.RunUntil(run.realTime() + 0.35);
  const auto opened = run.Events("service", {{"service", "url"}});
  // An assert, because the loop below uses the same index for the four entries of tiles.
  ASSERT_EQ(opened.size(), 4u);
  // The waits are equally long and begin in the order of the calls, so opened[i] must belong to
  // tiles[i].
  for (size_t i = 0; i < opened.size(); ++i) {
    EXPECT_EQ(opened[i]["url"], run.Get<Button_CrossPromotion_Download>(kContent + "/" + tiles[i]).Game_URL);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(opened[i]["url"].get<std::string>().rfind("https://play.google.com/store/apps/details?id=", 0), 0u);
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

}  // namespace
}  // namespace gameflowtest
