// The main menu's timeline on the real scene: the arrival, PLAY, and a second visit.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"
#include "tests/gameflow/FlowRun.h"
#include "tests/gameflow/GameFlowTestComponents.h"

namespace gameflowtest {
namespace {

constexpr double kFrame = FlowRun::kStep;
constexpr double kNear = 1e-4;

const char* kMainMenu = "Canvas_Menu/MainMenu";
const char* kMoreGames = "CrossPromotionManager/Canvas_CrossPromotion/Button_MoreVostrelGamesMenu";
const char* kCanvas = "CrossPromotionManager/Canvas_CrossPromotion";

TEST(MenuTimeline, FadeMusicAmbienceAndBannerAtOnceThenTheMenuTwoSecondsLater) {
  FlowRun run("Menu", FlowOptions::AdsReady());
  EXPECT_EQ(GlobalVariablesManager::CurrentGameState, GameState::Menu);  // on creation
  AudioManager::instance->Menu_Cave->setVolume(0.2f);                    // the menu sets it to 1
  run.RunUntil(2.5);

  // The menu starts in frame 1: everything but the menu itself comes at once.
  EXPECT_EQ(run.First("sound", {{"action", "play"}, {"source", "AudioManager/MusicMenu"}})["frame"], 1);
  EXPECT_EQ(run.First("sound", {{"action", "play"}, {"source", "AudioManager/Menu_Cave"}})["frame"], 1);
  EXPECT_EQ(run.First("service", {{"service", "ads"}, {"call", "ShowBanner"}, {"position", "top"}, {"size", "adaptive"}})["frame"], 1);
  EXPECT_EQ(run.First("active", {{"object", kMainMenu}, {"value", false}})["frame"], 1);
  EXPECT_EQ(run.engine().time().targetFrameRate, 60);
  EXPECT_FLOAT_EQ(AudioManager::instance->Menu_Cave->volume(), 1);
  // The fade-in hides the overlay 1.2 s of real time after it starts.
  EXPECT_NEAR(run.First("active", {{"object", "FadeManager/FadeNoir"}, {"value", false}})["rt"].get<double>(), kFrame + 1.2, kNear);

  // Two seconds of game time after the start: the menu, the canvas and its more-games button.
  const double shown = kFrame + 2;
  EXPECT_NEAR(run.First("active", {{"object", kMainMenu}, {"value", true}})["t"].get<double>(), shown, kNear);
  EXPECT_NEAR(run.First("active", {{"object", kCanvas}, {"component", "Canvas"}, {"value", true}})["t"].get<double>(), shown, kNear);
  EXPECT_NEAR(run.First("active", {{"object", kMoreGames}, {"value", true}})["t"].get<double>(), shown, kNear);
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

TEST(MenuTimeline, NoBannerWhenTheAdsKitIsNotReadyAtTheStart) {
  FlowRun run("Menu");
  run.Frames(1);
  run.engine().module<sd::Services>().ads().Initialize();  // ready a few frames later: too late for this visit
  run.RunUntil(3);
  EXPECT_EQ(run.First("service", {{"service", "ads"}, {"call", "IsInitialized"}})["result"], false);
  EXPECT_FALSE(run.Events("service", {{"call", "Initialized"}}).empty());
  EXPECT_TRUE(run.Events("service", {{"call", "ShowBanner"}}).empty());
  EXPECT_TRUE(run.Object(kMainMenu).activeSelf());
}

TEST(MenuTimeline, PlayFadesTheMusicStopsTheAmbienceAndLoadsTheGameTwoSecondsLater) {
  FlowRun run("Menu");
  run.RunUntil(3);
  const long long tapFrame = run.engine().time().frameCount;
  const double tapTime = run.engine().time().time;
  run.Tap("Canvas_Menu/MainMenu/Button_PLAY");

  // At once: the click, the menu and its more-games button hidden, the ambience stopped.
  EXPECT_EQ(run.First("sound", {{"action", "oneshot"}, {"source", "MenuManager"}})["clip"], "sounds/music_and_ui/click_confirm.wav");
  EXPECT_FALSE(run.Object(kMainMenu).activeSelf());
  EXPECT_FALSE(run.Object(kMoreGames).activeSelf());
  EXPECT_FALSE(run.Get<sd::Canvas>(kCanvas).enabled());
  EXPECT_EQ(run.First("sound", {{"action", "stop"}, {"source", "AudioManager/Menu_Cave"}})["frame"], tapFrame);
  EXPECT_TRUE(run.OverlayShown());
  EXPECT_TRUE(run.Overlay().raycastTarget);

  // The music fades out over 1 s and then stops.
  sd::AudioSource& music = *AudioManager::instance->MusicMenu;
  run.RunUntil(3.5);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_GT(music.volume(), 0.05f);
  EXPECT_LT(music.volume(), 0.5f);
  run.RunUntil(4.2);
  EXPECT_NEAR(run.First("sound", {{"action", "stop"}, {"source", "AudioManager/MusicMenu"}})["t"].get<double>(), tapTime + 1, 2 * kFrame);
  EXPECT_FLOAT_EQ(music.volume(), 0);

  // Black after 2 s, and "Game" loads after 2 s of game time.
  run.RunUntil(4.9);
  EXPECT_LT(run.Overlay().color.a, 1);
  EXPECT_EQ(run.engine().activeSceneName(), "Menu");
  run.RunUntil(5.1);
  EXPECT_FLOAT_EQ(run.Overlay().color.a, 1);
  EXPECT_NEAR(run.First("scene", {{"name", "Game"}})["t"].get<double>(), tapTime + 2, kNear);
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

TEST(MenuTimeline, BothWaitsCountGameTimeWhileTheFadesDoNot) {
  FlowRun run("Menu");
  run.Frames(1);
  run.engine().SetTimeScale(0.5f);
  run.RunUntil(3.9);
  EXPECT_FALSE(run.Object(kMainMenu).activeSelf());
  run.RunUntil(4.1);
  EXPECT_TRUE(run.Object(kMainMenu).activeSelf());

  const double tapped = run.realTime();
  run.Tap("Canvas_Menu/MainMenu/Button_PLAY");
  run.RunUntil(tapped + 2 + kFrame);
  EXPECT_FLOAT_EQ(run.Overlay().color.a, 1);  // the fade to black is on unscaled time
  EXPECT_EQ(run.engine().activeSceneName(), "Menu");
  run.RunUntil(tapped + 4 + kFrame);
  EXPECT_EQ(run.engine().activeSceneName(), "Game");
}

TEST(MenuTimeline, EveryVisitAsksForTheBannerAgainAndTheMusicRisesFromSilence) {
  FlowRun run("Menu", FlowOptions::AdsReady());
  run.RunUntil(2.5);
  run.Tap("Canvas_Menu/MainMenu/Button_PLAY");
  run.RunUntil(5);
  ASSERT_EQ(run.engine().activeSceneName(), "Game");
  GlobalVariablesManager::CurrentGameState = GameState::InGame;  // as the game scene would leave it
  run.Get<SceneSwitch>("SceneSwitch").Load("Menu");
  run.Frames(1);
  ASSERT_EQ(run.engine().activeSceneName(), "Menu");

  run.Frames(1);  // the second visit starts
  EXPECT_EQ(GlobalVariablesManager::CurrentGameState, GameState::Menu);
  EXPECT_EQ(run.Events("service", {{"call", "ShowBanner"}}).size(), 2u);
  sd::AudioSource& music = *AudioManager::instance->MusicMenu;
  EXPECT_TRUE(music.isPlaying());
  EXPECT_GT(music.volume(), 0);
  EXPECT_LT(music.volume(), 0.5f);  // from 0, where the last stop left it
  run.Frames(6);
  EXPECT_FLOAT_EQ(music.volume(), 1);
  EXPECT_EQ(run.Events("sound", {{"action", "play"}, {"source", "AudioManager/Menu_Cave"}}).size(), 2u);
  // The overlay kept black across both loads, and the second fade-in clears it.
  EXPECT_TRUE(run.OverlayShown());
  run.RunUntil(run.realTime() + 1.25);
  EXPECT_FALSE(run.OverlayShown());
  run.RunUntil(run.realTime() + 1);
  EXPECT_TRUE(run.Object(kMoreGames).activeSelf());
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

TEST(MenuPages, TheHowToPlayPageAndBackSwitchWithTheMenu) {
  FlowRun run("Menu");
  run.RunUntil(2.5);
  run.Tap("Canvas_Menu/MainMenu/Button_HowToPlay");
  EXPECT_TRUE(run.Object("Canvas_Menu/HowToPlay").activeSelf());
  EXPECT_FALSE(run.Object(kMainMenu).activeSelf());
  run.Frames(1);
  run.Tap("Canvas_Menu/HowToPlay/Button_Back");
  EXPECT_FALSE(run.Object("Canvas_Menu/HowToPlay").activeSelf());
  EXPECT_TRUE(run.Object(kMainMenu).activeSelf());
}

}  // namespace
}  // namespace gameflowtest
