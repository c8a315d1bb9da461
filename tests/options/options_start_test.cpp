// What the options load when their object starts: the default quality from the device's
// memory, the language of a first launch, and saved settings, also broken or older ones.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "game/Scripts/Player/MouseLook.h"
#include "tests/options/OptionsRun.h"

namespace optionstest {
namespace {

// The cases sit one step either side of the two points where the level changes: 5099 MB gives
// level 1 and 5100 gives 2, 3099 gives 0 and 3100 gives 1. No save file is written here, so the
// default and the current level have to agree.
TEST_F(OptionsTest, TheDefaultQualityComesFromTheDeviceMemory) {
  struct Case {
    int memoryMb;
    int level;
    const char* line;
  } cases[] = {
      {5100, 2, "OptionsManager : Memory is >= 5000 ! setting to DefaultLevel to HIGHEST QUALITY"},
      {5099, 1, "OptionsManager : Memory is >3000 and < 5000 ! setting to DefaultLevel to Balanced"},
      {3100, 1, "OptionsManager : Memory is >3000 and < 5000 ! setting to DefaultLevel to Balanced"},
      {3099, 0, "OptionsManager : Memory is <3000 ! setting to DefaultLevel to Best Performance"},
  };
  // Each pass starts its own run. The second and third cases expect the same log line exactly
  // once, which holds because the trace does not carry over from one start to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memoryMb);
    StartIn("Menu", {c.memoryMb, "English"});
    EXPECT_EQ(Option("DefaultQualityLevel"), c.level);
    EXPECT_EQ(Option("Current_QualityLevelIndex"), c.level);
    EXPECT_EQ(sd::QualitySettings::level(), c.level) << "the renderer draws at the default";
    EXPECT_EQ(sd::Application::targetFrameRate(), 60);
    EXPECT_EQ(Events("log", {{"text", c.line}}).size(), 1u);
    EXPECT_TRUE(Events("save").empty()) << "loading writes nothing";
  }
}

// 8000 MB would give level 2 by default, so no expected level can come from the memory. A stored 3
// or 70 lies past the highest level, 2, and loads as 0: it is neither clamped to 2 nor replaced by
// the device's default.
TEST_F(OptionsTest, AStoredQualityBeatsTheMemoryAndOneAboveTheHighestLoadsAsTheLowest) {
  struct Case {
    const char* saved;
    int level;
  } cases[] = {{R"({"QualityLevelIndex": 1})", 1}, {R"({"QualityLevelIndex": 3})", 0}, {R"({"QualityLevelIndex": 70})", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    Saved(c.saved);
    StartIn("Menu", {8000, "English"});
    EXPECT_EQ(Option("Current_QualityLevelIndex"), c.level);
    EXPECT_EQ(sd::QualitySettings::level(), c.level);
  }
}

// The device may report a name, such as French, or a locale code, such as hi_IN, and both find
// their language. One the game lacks falls back to English and leaves a log line. The Play label
// shows that the scene's texts follow the choice, not just the stored name.
TEST_F(OptionsTest, AFirstLaunchTakesTheDeviceLanguageWhenTheGameHasIt) {
  struct Case {
    const char* device;
    const char* language;
    const char* play;
    bool logged;
  } cases[] = {{"French", "French", "Jouer", false},
               {"hi_IN", "Hindi", "खेलें", false},
               {"Spanish", "English", "Play", true},
               {"Japanese", "English", "Play", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    StartIn("Menu", {4000, c.device});
    EXPECT_EQ(Option("CurrentLanguage"), c.language);
    EXPECT_EQ(sd::Localization::CurrentLanguage(), c.language);
    EXPECT_EQ(Label("Canvas_Menu/MainMenu/Button_PLAY/Label"), c.play);
    // Built after StartIn because it asks the device for its language. In the cases that expect no
    // line, the count of zero covers this wording only.
    const std::string line = "OptionsManager : the localization has no language named " + sd::Device::language();
    EXPECT_EQ(Events("log", {{"text", line}}).size(), c.logged ? 1u : 0u) << TraceText();
  }
}

// The save holds a language as its index: 0 is English, 1 Portuguese, 4 French and 5 German. The
// device says French, so German can come only from the file.
TEST_F(OptionsTest, AStoredLanguageBeatsTheDevice) {
  Saved(R"({"Language": 5})");
  StartIn("Menu", {4000, "French"});
  EXPECT_EQ(Option("CurrentLanguage"), "German");
  EXPECT_EQ(Label(kPage + "/Language/Value"), "Deutsch");
  EXPECT_EQ(Label(kPage + "/Graphics/Value"), "Ausgewogen") << "the quality's name in the loaded language";
}

// Each stored value differs from what this device would get without a save (level 1, volume 0,
// sensitivity 1, English), so a setting that failed to load would show. The game scene is used
// because the player's MouseLook is read there.
TEST_F(OptionsTest, StoredSettingsReachTheMixerTheLookAndTheRenderer) {
  Saved(R"({"QualityLevelIndex": 0, "MasterVolume": -30, "OptionsSensitivity_Multiplier": 2.5, "Language": 4})");
  StartIn("Game");
  EXPECT_EQ(sd::QualitySettings::level(), 0);
  EXPECT_EQ(Get<sd::Slider>(kPage + "/Volume/Slider").value(), -30);
  EXPECT_EQ(MixerVolume(), -30);
  EXPECT_EQ(Get<sd::Slider>(kPage + "/Sensitivity/Slider").value(), 2.5f);
  EXPECT_EQ(State("Player", "MouseLook", "OptionsSensitivity_Multiplier"), 2.5);
  EXPECT_EQ(sd::Localization::CurrentLanguage(), "French");
  EXPECT_EQ(Label(kPage + "/Graphics/Value"), "Meilleures performances");
}

// A missing Language key counts as a first launch even though a save file exists, so the device's
// German is taken. 3000 MB gives level 0 in the same way.
TEST_F(OptionsTest, AnEarlierSaveWithoutTheseKeysLoadsTheDefaultsAndKeepsWhatItHas) {
  Saved(R"({"hasAlready_FinishedTheGame_Once": true, "hasSeenAnalyticsGDPR": true})");
  StartIn("Game", {3000, "German"});
  EXPECT_EQ(Option("Current_QualityLevelIndex"), 0);
  EXPECT_EQ(Option("Current_MasterVolume"), 0);
  EXPECT_EQ(Option("Current_OptionsSensitivity_Multiplier"), 1);
  EXPECT_EQ(Option("CurrentLanguage"), "German");
  EXPECT_EQ(MixerVolume(), 0);
  EXPECT_EQ(State("GameManager", "GameManager", "hasAlready_FinishedTheGame_Once"), true);
  EXPECT_TRUE(Errors().empty()) << TraceText();
}

// A present but unreadable language differs from a missing one: it gives English and ignores the
// German device. The unreadable quality still takes the memory's default, 2 at 5100 MB. Four bad
// keys make four warnings and no error.
TEST_F(OptionsTest, AKeyOfTheWrongTypeReadsAsItsDefaultWithAWarning) {
  Saved(R"({"QualityLevelIndex": "high", "MasterVolume": "loud", "OptionsSensitivity_Multiplier": [2], "Language": "French"})");
  StartIn("Menu", {5100, "German"});
  EXPECT_EQ(Option("Current_QualityLevelIndex"), 2);
  EXPECT_EQ(Option("Current_MasterVolume"), 0);
  EXPECT_EQ(Option("Current_OptionsSensitivity_Multiplier"), 1);
  EXPECT_EQ(Option("CurrentLanguage"), "English") << "a stored language that is unreadable is English";
  EXPECT_EQ(Events("log", {{"level", "warning"}}).size(), 4u) << TraceText();
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace optionstest
