// The options' consent button in the real menu and the paused game: the window hidden, the
// analytics dialog again or straight on, the ads kit's consent popup on a phone, and the
// window back one frame later.
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/Managers/AnalyticsManager.h"
#include "game/Scripts/Managers/OptionsManager.h"
#include "game/Scripts/Managers/PauseManager.h"
#include "tests/startscreen/StartScreenTest.h"

namespace startscreentest {
namespace {

const std::string kWindow = "Options/Canvas_Options/Window";
const std::string kConsentButton = kWindow + "/MainMenu/Button_Consent";

class OptionsConsentTest : public StartScreenTest {
 protected:
  // A later launch on to the menu with its options open, the options in `language`.
  void OptionsInMenu(Launch launch, int language = 0) {
    launch.AnsweredBefore();
    launch.saved["Language"] = language;
    Begin(launch);
    RunToMenu();
    Frames(130);  // the menu's page is up
    OptionsManager::instance->OpenOptionsMenu();
    Frame();
  }
  // The game scene paused with its options open, reached from the menu.
  void OptionsInPausedGame(Launch launch) {
    OptionsInMenu(launch);
    OptionsManager::instance->OnClick_Button_Menu_Close();
    Tap("Canvas_Menu/MainMenu/Button_PLAY");
    ASSERT_GT(FramesUntil([this] { return engine().activeSceneName() == "Game"; }, 300), 0);
    Frames(3 * 60);
    PauseManager::instance->OnClick_Button_Pause();
    Frame();
    PauseManager::instance->OnClick_Button_Options();
    Frame();
    ASSERT_EQ(sd::Time::timeScale(), 0);
  }
  // Presses the consent button; the frame of the press.
  long long PressConsent() {
    Mark();
    return TapNow(kConsentButton);
  }
  // A tap lands at once, after the frame just run; that frame's number.
  long long TapNow(const std::string& path) {
    Tap(path);
    return frame();
  }
  // The frame the options window came back in; -1 when it has not.
  long long WindowBack() const {
    const auto shown = ShownAt(kWindow);
    return shown.empty() ? -1 : shown.back();
  }
};

TEST_F(OptionsConsentTest, InTheMenuTheDialogComesAgainAfterOneFrameAndTheWindowOneFrameAfterItCloses) {
  OptionsInMenu(Launch{});
  const long long pressed = PressConsent();
  EXPECT_EQ(ShownAt(kWindow, false), std::vector<long long>{pressed});
  Frame();
  ASSERT_EQ(CanvasSwitched(kDialog, true).size(), 1u);
  EXPECT_EQ(CanvasSwitched(kDialog, true).front()["frame"], pressed + 1);
  EXPECT_TRUE(CanvasSwitched(kStartCanvas, false).empty());  // left as it was in the menu
  Frames(10);
  EXPECT_EQ(Sounds("AudioManager/PopupShow").size(), 1u);
  EXPECT_TRUE(Events("active", {{"object", kOverlay}}).empty());  // no fade

  const long long agreed = TapNow(kAgree);
  Frames(18);
  EXPECT_EQ(First("save", {{"key", "hasSeenAnalyticsGDPR"}})["frame"], agreed + 18);
  Frame();
  EXPECT_EQ(WindowBack(), agreed + 19);
  EXPECT_EQ(ServiceCalls("analytics"), std::vector<std::string>{"StartDataCollection"});
  // Off a phone: no popup and no consent check.
  EXPECT_TRUE(ServiceCalls("consent").empty());
  EXPECT_TRUE(Events("service", {{"service", "ads"}, {"call", "ShowConsentPopup"}}).empty());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(OptionsConsentTest, TheOptionsLanguageDecidesTheDialogAndWithoutOneTheWindowIsBackNextFrame) {
  for (int language = 0; language < 6; ++language) {
    SCOPED_TRACE(language);
    OptionsInMenu(Launch{}, language);
    const long long pressed = PressConsent();
    Frames(2);
    const bool dialog = language < 4;
    EXPECT_EQ(CanvasSwitched(kDialog, true).size(), dialog ? 1u : 0u);
    EXPECT_EQ(WindowBack(), dialog ? -1 : pressed + 1);
  }
}

TEST_F(OptionsConsentTest, OnAPhoneThePopupsCloseClicksChecksConsentAndBringsTheWindowBackOneFrameLater) {
  Launch launch;
  launch.phone = true;
  launch.services.consentFrames = 30;
  OptionsInMenu(launch, 4);  // French: straight to the popup
  const long long pressed = PressConsent();
  EXPECT_EQ(First("service", {{"service", "ads"}, {"call", "ShowConsentPopup"}})["frame"], pressed);
  Frames(3);
  const long long closed = First("service", {{"service", "ads"}, {"call", "ConsentPopupClosed"}})["frame"];
  EXPECT_EQ(Sounds("AudioManager/Click_Select").back()["frame"], closed);
  EXPECT_EQ(First("service", {{"service", "consent"}, {"call", "RequestConsentInfoUpdate"}})["frame"], closed);
  EXPECT_EQ(WindowBack(), closed + 1);
  // The check runs on by itself after the window is back.
  EXPECT_TRUE(ConsentFlags().empty());
  Frames(70);
  EXPECT_EQ(ConsentFlags(), BothFlags(false));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(OptionsConsentTest, InThePausedGameTheDialogRunsOnRealTimeAndRefusingStopsOnlyACollectionOfThisRun) {
  for (const bool agreedBefore : {false, true}) {
    SCOPED_TRACE(agreedBefore);
    OptionsInPausedGame(Launch{});
    if (HasFatalFailure()) return;
    if (agreedBefore) AnalyticsManager::instance->UserConsentWasGiven_StartDataCollection();
    const long long pressed = PressConsent();
    Frame();
    ASSERT_EQ(CanvasSwitched(kDialog, true).size(), 1u);
    EXPECT_FALSE(Get<sd::Canvas>(kStartCanvas).enabled());
    Tap(kRefuse);
    Frames(25);
    EXPECT_EQ(Events("service", {{"service", "analytics"}, {"call", "StopDataCollection"}}).size(), agreedBefore ? 1u : 0u);
    EXPECT_GT(WindowBack(), pressed);
    EXPECT_EQ(sd::Time::timeScale(), 0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
  }
}

TEST_F(OptionsConsentTest, WithoutAStartScreenTheButtonLeavesTheWindowShown) {
  Launch launch;
  launch.scene = "Menu";
  Begin(launch);
  Frames(130);
  OptionsManager::instance->OpenOptionsMenu();
  Frame();
  PressConsent();
  Frames(5);
  EXPECT_TRUE(ShownAt(kWindow, false).empty());
  EXPECT_TRUE(Object(kWindow).activeSelf());
  EXPECT_EQ(Sounds("AudioManager/Click_Select").size(), 1u);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace startscreentest
