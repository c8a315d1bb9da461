// The pause menu of the game scene: pausing stops time and may show an interstitial,
// continue resumes every scaled wait where it stood, the options open over the paused game
// and return to it, and quit fades to black on real time before the menu arrives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Managers/GameManager.h"
#include "tests/support/SceneRun.h"

namespace pausetest {
namespace {

const std::string kPause = "Canvas_Pause/Button_Pause";
const std::string kMenu = "Canvas_Pause/PauseMenu";
const std::string kOptions = "Options/Canvas_Options";

// Each test starts with StartGame and then works the menu by taps. Press adds a frame after the
// tap so that its effects can be read straight away.
class PauseTest : public testsupport::RunTest {
 protected:
  // The game from its start until the player has control and the pause button shows.
  void StartGame(sd::InterstitialSupply supply = sd::InterstitialSupply::Ready) {
    // The Mark at the end drops the events of the start, so the counts in the tests begin when the
    // pause button appears.
    auto settings = testsupport::Settings("Game");
    settings.engine.deviceMemoryMb = 4000;
    settings.services.interstitial = supply;
    Start(settings);
    FramesUntil([&] { return Object(kPause).activeInHierarchy(); }, 300);
    Mark();
  }
  void Press(const std::string& path) {
    Tap(path);
    Frame();
  }
  bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
  float TimeScale() { return engine().time().timeScale; }
  int Interstitials() {
    int n = 0;
    // The comparison adds 1 for each matching call. Calls made before the last Mark are not
    // included.
    for (const std::string& call : ServiceCalls("ads")) n += call == "ShowInterstitial";
    return n;
  }
};

// The pause stops the game through the time scale alone. The player's canLook and canMove stay
// true, so continuing has no switches to put back. The HUD is hidden by its opacity and the pause
// button by being made inactive.
TEST_F(PauseTest, PausingStopsTimeClicksAndOpensThePauseMenuWithoutFreezingThePlayer) {
  StartGame();
  Press(kPause);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(Events("timescale", {{"value", 0}}).size(), 1u);
  const auto clicks = Sounds("PauseManager");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["action"], "oneshot");
  EXPECT_EQ(clicks[0]["clip"], "sounds/music_and_ui/click_select.wav");
  EXPECT_TRUE(Shown(kMenu));
  EXPECT_FALSE(Shown(kPause));
  EXPECT_EQ(Get<sd::CanvasGroup>("Player/HUD").alpha, 0);
  EXPECT_EQ(State("Player", "MouseLook", "canLook"), true) << "the pause is no player switch";
  EXPECT_EQ(State("Player", "PlayerMovement", "canMove"), true);
}

// The count runs 1, 0, 1, 0, and an interstitial is due when it becomes 1. Over six pauses the
// total goes 1, 1, 2, 2, 3, 3. With none ready the count moves just the same, so a missed
// interstitial is not made up at the next pause.
TEST_F(PauseTest, TheFirstOfEachTwoCountedPausesShowsAnInterstitial) {
  struct Case {
    const char* name;
    sd::InterstitialSupply supply;
    std::vector<int> shownAfter;  // the interstitials shown so far, after each pause
    std::vector<int> count;       // the count after each pause
  } cases[] = {
      {"always ready", sd::InterstitialSupply::Ready, {1, 1, 2, 2, 3, 3}, {1, 0, 1, 0, 1, 0}},
      {"never ready", sd::InterstitialSupply::NotReady, {0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame(c.supply);
    for (size_t i = 0; i < c.count.size(); ++i) {
      SCOPED_TRACE(i + 1);
      Press(kPause);
      EXPECT_EQ(Interstitials(), c.shownAfter[i]);
      EXPECT_EQ(State("PauseManager", "PauseManager", "Count_PlayerEnterPause"), c.count[i]);
      // The pause's own interstitial leaves this flag up. If it were lowered, the following pause
      // would go uncounted and the sequence would shift.
      EXPECT_EQ(State("GameManager", "GameManager", "Admob_CanShowInterstitial_Pause"), true);
      Press(kMenu + "/Button_Continue");
      Frames(5);  // an interstitial closes by itself in the stand-in
    }
  }
}

// While the flag is down a pause must neither show an interstitial nor move the count. The count
// therefore stays at 1 from the first pause, and the next pause after the flag returns is the
// second counted one, which brings it to 0 and shows nothing.
TEST_F(PauseTest, PausesWhileThePauseAdFlagIsDownAreNotCounted) {
  StartGame();
  Press(kPause);  // counted: 1, and an interstitial
  Press(kMenu + "/Button_Continue");
  // The game's own interstitial at 100 s of play lowers the flag for the next 20 s.
  FramesUntil([&] { return !State("GameManager", "GameManager", "Admob_CanShowInterstitial_Pause").get<bool>(); }, 100 * 61);
  Frames(5);
  // One from the first pause and one from the game itself. If this number were off, the
  // comparisons below would start from the wrong total.
  ASSERT_EQ(Interstitials(), 2);
  Press(kPause);
  EXPECT_EQ(State("PauseManager", "PauseManager", "Count_PlayerEnterPause"), 1) << "not counted";
  EXPECT_EQ(Interstitials(), 2);
  Press(kMenu + "/Button_Continue");
  // 21 * 61 is 1281 frames, a little over 21 seconds at 60 a second, which leaves slack beyond the
  // 20 seconds the flag stays down.
  FramesUntil([&] { return State("GameManager", "GameManager", "Admob_CanShowInterstitial_Pause").get<bool>(); }, 21 * 61);
  Press(kPause);
  EXPECT_EQ(State("PauseManager", "PauseManager", "Count_PlayerEnterPause"), 0) << "the second counted pause";
  EXPECT_EQ(Interstitials(), 2);
}

// The first game ends with the count at 1. Had that carried over, the new game's first pause would
// be the second of its pair and would show no interstitial.
TEST_F(PauseTest, AfterPlayAgainTheCountStartsFromNothing) {
  StartGame();
  Press(kPause);
  Press(kMenu + "/Button_Continue");
  Frames(5);
  GameManager::instance->DebugEndGame();
  FramesUntil([&] { return Shown("Canvas_EndGame/EndGame_Buttons"); }, 15 * 60);
  Tap("Canvas_EndGame/EndGame_Buttons/Button_PlayAgain");
  // The first load came before the Mark in StartGame, so the one scene event awaited here is the
  // reload. It is awaited first so that the pause button looked for next belongs to the new scene.
  FramesUntil([&] { return Events("scene", {{"name", "Game"}}).size() == 1; }, 5 * 60);
  FramesUntil([&] { return Shown(kPause); }, 300);
  EXPECT_EQ(State("PauseManager", "PauseManager", "Count_PlayerEnterPause"), 0);
  // Drops the first game's interstitial, so the expected 1 is the new game's own.
  Mark();
  Press(kPause);
  EXPECT_EQ(Interstitials(), 1) << "the new game's first counted pause";
}

// No interstitial is ready here, so nothing but the pause itself interrupts the walk.
TEST_F(PauseTest, ContinueResumesMovementAndEveryScaledWaitWhereTheyStopped) {
  StartGame(sd::InterstitialSupply::NotReady);
  // Taken on game time, as the start's last wait runs on that clock. The check near the end
  // measures from here.
  const double shownAt = engine().time().time;
  Key("W", true);
  Frames(30);
  Press(kPause);
  const sd::Vec3 stoppedAt = Object("Player").transform().position();
  // Counted on real time, because game time stands still during the pause and waiting on it would
  // never end.
  RunUntil(engine().time().realtimeSinceStartup + 2);
  EXPECT_EQ(Object("Player").transform().position(), stoppedAt) << "nothing moves on game time while paused";
  EXPECT_EQ(State("Player", "PlayerMovement", "CanPlayLandingAudio"), false);
  Press(kMenu + "/Button_Continue");
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(Shown(kPause));
  EXPECT_FALSE(Shown(kMenu));
  EXPECT_EQ(Get<sd::CanvasGroup>("Player/HUD").alpha, 1);
  Frames(10);
  EXPECT_GT(Object("Player").transform().position().z, stoppedAt.z) << "walks on";
  // The start's last wait, 3 s of game time after the button showed, ends 3 s of game time on.
  FramesUntil([&] { return State("Player", "PlayerMovement", "CanPlayLandingAudio").get<bool>(); }, 300);
  // Game time has to show the full 3 seconds, give or take two and a half frames. Had the two
  // paused seconds counted towards the wait, it would have ended after about 1 second of game
  // time.
  EXPECT_NEAR(engine().time().time - shownAt, 3, 2.5 / 60);
  EXPECT_GT(engine().time().realtimeSinceStartup - engine().time().time, 2) << "the paused seconds did not count";
}

// The paths are relative to the options canvas. The two popup cases change the language first,
// since close asks only when something differs. Whichever way the options are left, the pause menu
// must return with time still stopped and the HUD still hidden.
TEST_F(PauseTest, TheOptionsOpenOverThePausedGameAndEveryWayOutReturnsToThePauseMenu) {
  struct Case {
    const char* name;
    std::vector<std::string> taps;
  } cases[] = {
      {"OK", {"Window/MainMenu/Button_OK"}},
      {"close unchanged", {"Window/Button_Close"}},
      {"close, yes", {"Window/MainMenu/Language/Button_Right", "Window/Button_Close", "PopupApplyChanges/Panel/Button_Yes"}},
      {"close, no", {"Window/MainMenu/Language/Button_Right", "Window/Button_Close", "PopupApplyChanges/Panel/Button_No"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    Press(kPause);
    Press(kMenu + "/Button_Options");
    EXPECT_TRUE(Shown(kOptions));
    EXPECT_FALSE(Shown(kMenu));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Get<sd::CanvasGroup>("Player/HUD").alpha, 0);
    for (const std::string& tap : c.taps) Press(kOptions + "/" + tap);
    EXPECT_FALSE(Shown(kOptions));
    EXPECT_TRUE(Shown(kMenu));
    EXPECT_FALSE(Shown(kPause));
    EXPECT_EQ(TimeScale(), 0) << "still paused";
    EXPECT_TRUE(Errors().empty()) << TraceText();
  }
}

// Two clocks are at work. The black fade runs on real time, so it proceeds while the game is
// paused, and the music's fade runs on game time, so it begins once the time scale is back at 1.
// The order checked is black, time restarted, then the menu scene one frame later.
TEST_F(PauseTest, QuitIsBlackAfterARealSecondThenTheMenuArrivesAtFullSpeed) {
  StartGame();
  Press(kPause);
  // This reference is read again after the menu has loaded, so the audio object has to outlive the
  // change of scene. The overlay is last read before the menu is waited for.
  auto& music = Get<sd::AudioSource>("AudioManager/MusicInGame");
  auto& overlay = Get<sd::Image>("FadeManager/FadeNoir");
  ASSERT_EQ(music.volume(), 1);
  const double quitAt = engine().time().realtimeSinceStartup;
  Tap(kMenu + "/Button_Quit");
  Frame();
  EXPECT_FALSE(Shown(kMenu));
  EXPECT_EQ(Sounds("PauseManager").size(), 2u);
  // Just short of the full second: the screen is nearly black, but time must not have restarted
  // yet.
  RunUntil(quitAt + 0.97);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_GT(overlay.color.a, 0.9f) << "the fade runs on real time through the pause";
  EXPECT_EQ(music.volume(), 1) << "the music's fade waits for time to run";
  FramesUntil([&] { return TimeScale() == 1; }, 10);
  const sd::TraceJson restarted = First("timescale", {{"value", 1}});
  // Uses the real time recorded in the event itself, so the allowance of one and a half frames
  // does not depend on how far the loop above ran.
  EXPECT_NEAR(restarted["rt"].get<double>() - quitAt, 1, 1.5 / 60);
  EXPECT_NEAR(overlay.color.a, 1, 1e-4) << "black when time restarts";
  FramesUntil([&] { return engine().activeSceneName() == "Menu"; }, 5);
  EXPECT_EQ(First("scene", {{"name", "Menu"}})["frame"].get<long long>(), restarted["frame"].get<long long>() + 1);
  EXPECT_EQ(TimeScale(), 1);
  // The music fades over the first second of game time after the restart, into the menu.
  RunUntil(restarted["rt"].get<double>() + 0.5);
  // Halfway through the fade the volume should lie strictly between its ends. The wide bounds show
  // that the fade is under way without fixing its curve.
  EXPECT_GT(music.volume(), 0.05f);
  EXPECT_LT(music.volume(), 0.95f);
  RunUntil(restarted["rt"].get<double>() + 1.1);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(Sounds("AudioManager/MusicInGame").back()["action"], "stop");
}

}  // namespace
}  // namespace pausetest
