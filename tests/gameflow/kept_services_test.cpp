// The run-long services stay across scene loads, and the copies later scenes carry remove
// themselves unseen and unheard.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/CrossPromotionManager.h"
#include "game/Scripts/Managers/FadeManager.h"
#include "tests/gameflow/FlowRun.h"
#include "tests/gameflow/GameFlowTestComponents.h"

namespace gameflowtest {
namespace {

int RootsNamed(sd::Engine& engine, const std::string& name) {
  return static_cast<int>(std::count_if(engine.roots().begin(), engine.roots().end(), [&](auto& r) { return r->name() == name; }));
}

// The trace's events after the scene `name` finished loading.
std::vector<sd::TraceJson> After(const FlowRun& run, const std::string& scene, const std::string& event) {
  const long long loaded = run.First("scene", {{"name", scene}})["frame"].get<long long>();
  std::vector<sd::TraceJson> out;
  for (auto& e : run.Events(event))
    if (e["frame"].get<long long>() >= loaded) out.push_back(e);
  return out;
}

TEST(KeptServices, TheFirstScenesServeOnAndTheCopiesRemoveThemselves) {
  FlowRun run("Menu");
  run.RunUntil(2.5);
  const FadeManager* fade = FadeManager::instance.get();
  const AudioManager* audio = AudioManager::instance.get();
  const CrossPromotionManager* promotion = CrossPromotionManager::instance.get();
  run.Tap("Canvas_Menu/MainMenu/Button_PLAY");
  run.RunUntil(4.6);
  ASSERT_EQ(run.engine().activeSceneName(), "Game");

  // While the copies wait for the end of their first frame, the kept ones already serve.
  EXPECT_EQ(FadeManager::instance.get(), fade);
  EXPECT_EQ(AudioManager::instance.get(), audio);
  EXPECT_EQ(CrossPromotionManager::instance.get(), promotion);
  run.Frames(1);
  for (const char* name : {"FadeManager", "AudioManager", "CrossPromotionManager"}) EXPECT_EQ(RootsNamed(run.engine(), name), 1) << name;
  EXPECT_EQ(&run.Object("AudioManager"), &audio->gameObject());

  // The audio copy's select click would play on awake; the cross-promotion copy's start would hide its parts.
  EXPECT_TRUE(After(run, "Game", "sound").empty()) << After(run, "Game", "sound").front().dump();
  EXPECT_TRUE(After(run, "Game", "active").empty()) << After(run, "Game", "active").front().dump();
  // The kept overlay covers the arriving scene, black, as the menu left it.
  EXPECT_TRUE(run.OverlayShown());
  EXPECT_FLOAT_EQ(run.Overlay().color.a, 1);
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

TEST(KeptServices, AMenuOpenedAfterAnotherFirstSceneUsesThatScenesServices) {
  FlowRun run("Services");
  run.Frames(1);
  const AudioManager* audio = AudioManager::instance.get();
  run.Get<SceneSwitch>("SceneSwitch").Load("Menu");
  run.Frames(3);
  ASSERT_EQ(run.engine().activeSceneName(), "Menu");
  EXPECT_EQ(AudioManager::instance.get(), audio);
  EXPECT_EQ(RootsNamed(run.engine(), "AudioManager"), 1);
  // The kept menu music, at half volume in the first scene, rises from there.
  EXPECT_TRUE(audio->MusicMenu->isPlaying());
  EXPECT_GT(audio->MusicMenu->volume(), 0.5f);
  EXPECT_EQ(run.Events("sound", {{"action", "play"}, {"source", "AudioManager/MusicMenu"}}).size(), 1u);
  run.RunUntil(2.5);
  EXPECT_TRUE(run.Object("CrossPromotionManager/Canvas_CrossPromotion/Button_MoreVostrelGamesMenu").activeSelf());
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

TEST(KeptServices, AMusicFadeHeldByAPauseFinishesAfterASceneLoad) {
  FlowRun run("Services");
  run.Frames(1);
  sd::AudioSource& music = *AudioManager::instance->MusicInGame;
  AudioManager::instance->PlayMusic_InGame();
  run.Frames(10);
  run.engine().SetTimeScale(0);
  AudioManager::instance->StopMusic_InGame(1);
  run.Get<SceneSwitch>("SceneSwitch").Load("Game");
  run.RunUntil(1.5);
  ASSERT_EQ(run.engine().activeSceneName(), "Game");
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.volume(), 1);
  run.engine().SetTimeScale(1);
  run.RunUntil(2.55);
  EXPECT_FALSE(music.isPlaying());
}

}  // namespace
}  // namespace gameflowtest
