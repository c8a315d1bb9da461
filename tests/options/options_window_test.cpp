// The options window's closing paths with what each saves, the change test's threshold, the
// arrows' wrap, the credits page, and closing where there is no pause menu to return to.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Scripts/Managers/PauseManager.h"
#include "tests/options/OptionsRun.h"

namespace optionstest {
namespace {

using Writes = std::vector<std::pair<std::string, sd::Json>>;

// The default device has 4000 MB and speaks English, which is where Balanced and English come
// from.
TEST_F(OptionsTest, OpeningShowsTheWindowAtFullOpacityOnTheSettingsPage) {
  OpenFromMenu();
  EXPECT_TRUE(Shown(kPage));
  EXPECT_FALSE(Shown(kWindow + "/CreditsMenu"));
  EXPECT_FALSE(Shown(kCanvas + "/PopupApplyChanges"));
  EXPECT_EQ(Get<sd::CanvasGroup>(kWindow).alpha, 1);
  EXPECT_EQ(Label(kPage + "/Graphics/Value"), "Balanced");
  EXPECT_EQ(Label(kPage + "/Language/Value"), "English");
}

// The vectors are compared whole, so the order of the writes and the absence of further ones are
// checked along with the values. Language 0 is the index of English. Writes before the Mark in
// OpenFromMenu do not count.
TEST_F(OptionsTest, OkSavesAllFourSettingsEvenUnchangedAndCloses) {
  OpenFromMenu();
  Press("MainMenu/Button_OK");
  EXPECT_EQ(Saves(), (Writes{{"QualityLevelIndex", 1}, {"OptionsSensitivity_Multiplier", 1}, {"MasterVolume", 0}, {"Language", 0}}));
  EXPECT_FALSE(Shown(kCanvas));
  EXPECT_EQ(Sounds("AudioManager/Click_Confirm").size(), 1u);
}

// Follows one set of changes through the whole window: they act at once, stay out of the save
// while the popup asks, and are written together on Yes.
TEST_F(OptionsTest, ChangesAreInForceAtOnceAndYesKeepsThem) {
  OpenFromMenu();
  SetSlider("Volume", -20);
  SetSlider("Sensitivity", 2);
  // From level 1 to 2, and on the next line from language 0 to 1. The quality label is then
  // expected in Portuguese, so a language change must also rewrite a label whose own setting did
  // not move.
  Press("MainMenu/Graphics/Button_Right");
  Press("MainMenu/Language/Button_Right");
  EXPECT_EQ(MixerVolume(), -20);
  EXPECT_EQ(sd::QualitySettings::level(), 2);
  EXPECT_EQ(sd::Localization::CurrentLanguage(), "Portuguese");
  EXPECT_EQ(Label(kPage + "/Graphics/Value"), "Melhor qualidade");
  EXPECT_TRUE(Saves().empty());

  Press("Button_Close");
  EXPECT_TRUE(Shown(kCanvas + "/PopupApplyChanges"));
  EXPECT_TRUE(Shown(kWindow));
  // The window stays active behind the popup and is merely dimmed.
  EXPECT_FLOAT_EQ(Get<sd::CanvasGroup>(kWindow).alpha, 0.4f);
  EXPECT_TRUE(Saves().empty());

  Answer(true);
  EXPECT_EQ(Saves(), (Writes{{"QualityLevelIndex", 2}, {"OptionsSensitivity_Multiplier", 2}, {"MasterVolume", -20}, {"Language", 1}}));
  EXPECT_FALSE(Shown(kCanvas));
  EXPECT_FALSE(Shown(kCanvas + "/PopupApplyChanges"));
  EXPECT_FLOAT_EQ(Get<sd::CanvasGroup>(kWindow).alpha, 0.4f) << "until the next opening";
  // Opens the options again in the same run, since only an opening sets the opacity back from 0.4
  // to 1.
  Tap("Canvas_Menu/MainMenu/Button_Options");
  Frame();
  EXPECT_EQ(Get<sd::CanvasGroup>(kWindow).alpha, 1);
}

// Starts in French so that restoring the opening value can be told from falling back to English.
// One step right of French is German, hence the German label for level 0 before the popup is
// answered with No.
TEST_F(OptionsTest, NoPutsBackAllFourSettingsAndSavesNothing) {
  OpenFromMenu({4000, "French"});
  SetSlider("Volume", -45);
  SetSlider("Sensitivity", 0.5f);
  Press("MainMenu/Graphics/Button_Left");
  Press("MainMenu/Language/Button_Right");
  EXPECT_EQ(Label(kPage + "/Graphics/Value"), "Beste Leistung");
  Press("Button_Close");
  Answer(false);
  EXPECT_TRUE(Saves().empty());
  EXPECT_FALSE(Shown(kCanvas));
  EXPECT_EQ(Get<sd::Slider>(kPage + "/Volume/Slider").value(), 0);
  EXPECT_EQ(MixerVolume(), 0) << "the restored volume reaches the mixer through the slider";
  EXPECT_EQ(Option("Current_OptionsSensitivity_Multiplier"), 1);
  EXPECT_EQ(Get<sd::Slider>(kPage + "/Sensitivity/Slider").value(), 1);
  EXPECT_EQ(sd::QualitySettings::level(), 1);
  EXPECT_EQ(sd::Localization::CurrentLanguage(), "French");
  EXPECT_EQ(Label(kPage + "/Graphics/Value"), "Équilibré") << "in the restored language";
  EXPECT_EQ(Label("Canvas_Menu/MainMenu/Button_PLAY/Label"), "Jouer");
}

// Close asks only when a slider has moved by more than 0.01. Quality and language are compared by
// where they end, so going there and back counts as no change. 1.0625 is exact in binary, so that
// case carries no rounding.
TEST_F(OptionsTest, AChangeOfExactlyAHundredthIsNoChange) {
  struct Case {
    const char* name;
    // A lambda without captures converts to a plain function pointer, so the running test is
    // passed in as an argument.
    void (*change)(OptionsTest&);
    bool asks;
  } cases[] = {
      {"nothing", [](OptionsTest&) {}, false},
      {"volume by 0.01", [](OptionsTest& t) { t.SetSlider("Volume", -0.01f); }, false},
      {"volume by 0.02", [](OptionsTest& t) { t.SetSlider("Volume", -0.02f); }, true},
      {"sensitivity by 0.0625", [](OptionsTest& t) { t.SetSlider("Sensitivity", 1.0625f); }, true},
      {"quality there and back", [](OptionsTest& t) {
         t.Press("MainMenu/Graphics/Button_Right");
         t.Press("MainMenu/Graphics/Button_Left");
       }, false},
      {"language there and back", [](OptionsTest& t) {
         t.Press("MainMenu/Language/Button_Right");
         t.Press("MainMenu/Language/Button_Left");
       }, false},
      {"language", [](OptionsTest& t) { t.Press("MainMenu/Language/Button_Left"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case, so a change left unanswered in the popup cannot reach the next one.
    OpenFromMenu();
    c.change(*this);
    Press("Button_Close");
    EXPECT_EQ(Shown(kCanvas + "/PopupApplyChanges"), c.asks);
    // The popup lies over an open window, so the canvas stays shown exactly when the question is
    // asked.
    EXPECT_EQ(Shown(kCanvas), c.asks) << "without a change, close closes at once";
    EXPECT_TRUE(Saves().empty());
  }
}

// 5100 MB starts at level 2 and German is language 5, both the last of their lists. The first
// press to the right therefore wraps to 0 at once, and the press to the left wraps back to the
// end.
TEST_F(OptionsTest, TheArrowsWrapBothWays) {
  OpenFromMenu({5100, "German"});
  Press("MainMenu/Graphics/Button_Right");
  EXPECT_EQ(Option("Current_QualityLevelIndex"), 0);
  EXPECT_EQ(Label(kPage + "/Graphics/Value"), "Beste Leistung");
  Press("MainMenu/Graphics/Button_Left");
  EXPECT_EQ(Option("Current_QualityLevelIndex"), 2);
  EXPECT_EQ(sd::QualitySettings::level(), 2);

  Press("MainMenu/Language/Button_Right");
  EXPECT_EQ(Option("CurrentLanguage"), "English");
  EXPECT_EQ(Label(kPage + "/Language/Value"), "English");
  Press("MainMenu/Language/Button_Left");
  EXPECT_EQ(Option("CurrentLanguage"), "German");
  EXPECT_EQ(Label(kPage + "/Language/Value"), "Deutsch");
  EXPECT_EQ(Sounds("AudioManager/Click_Select").size(), 4u) << "each arrow clicks";
}

// Two page changes make two clicks, one for going to the credits and one for coming back.
TEST_F(OptionsTest, TheCreditsPageAndBack) {
  OpenFromMenu();
  Press("MainMenu/Button_Credits");
  EXPECT_FALSE(Shown(kPage));
  EXPECT_TRUE(Shown(kWindow + "/CreditsMenu"));
  Press("CreditsMenu/Button_Back");
  EXPECT_TRUE(Shown(kPage));
  EXPECT_FALSE(Shown(kWindow + "/CreditsMenu"));
  EXPECT_EQ(Sounds("AudioManager/Click_Select").size(), 2u);
  EXPECT_TRUE(Shown(kCanvas)) << "the pages change inside the open window";
}

TEST_F(OptionsTest, ClosingInTheMenuOpensNoPauseMenuAlsoAfterAGame) {
  // From a game's pause menu back to the menu: the game's pause manager is gone with its scene.
  StartIn("Game");
  RunUntil(3);
  Tap("Canvas_Pause/Button_Pause");
  Frame();
  Tap("Canvas_Pause/PauseMenu/Button_Quit");
  // The limit of 300 frames leaves room for the fade that quitting runs before the menu scene
  // becomes active.
  FramesUntil([&] { return engine().activeSceneName() == "Menu"; }, 300);
  // The static reference still holds a pointer while the object behind it is gone. This is the
  // state the test is after: closing the options has to ask whether the pause manager is alive,
  // not whether the pointer is null. If either check fails, the rest proves nothing.
  ASSERT_TRUE(PauseManager::instance.raw() != nullptr);
  EXPECT_FALSE(PauseManager::instance.alive());
  // The clock has been running since the game started, so the menu's 2.5 seconds are added to the
  // present time. OpenFromMenu can use 2.5 directly because its run begins in the menu.
  RunUntil(engine().time().realtimeSinceStartup + 2.5);
  // Nothing is changed in the window, so the close button closes it without the popup, just as OK
  // does. Both ways run in one session, against the same dead reference.
  for (const char* close : {"MainMenu/Button_OK", "Button_Close"}) {
    SCOPED_TRACE(close);
    Tap("Canvas_Menu/MainMenu/Button_Options");
    Frame();
    Press(close);
    EXPECT_FALSE(Shown(kCanvas));
  }
  EXPECT_TRUE(Errors().empty()) << TraceText();
}

}  // namespace
}  // namespace optionstest
