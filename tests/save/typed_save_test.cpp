/*
 * Exercises the save store with booleans, integers, floats, strings and an enumeration, checking
 * both what a load returns and what lands in the file and the trace. Tests of lasting effects save
 * values or plant a file by hand, call Restart so that the next loads depend on what is on disk,
 * and then compare. The preferences store is used beside the save store to show that wiping one
 * leaves the other alone. The last test takes the data folder away and expects the stores to keep
 * working for the run.
 */
#include <filesystem>


#include "tests/save/SaveFixture.h"

namespace savetest {
namespace {

// The gap between 1 and 4 matters: Purple is third in the list but has number 4, so storing the
// position instead of the number would be noticed.
enum class Colour { Red = 0, Yellow = 1, Purple = 4 };

TEST_F(SaveTest, AbsentKeysReadAsTheirDefaults) {
  EXPECT_FALSE(sd::SaveStore::HasKey("hasSeenAnalyticsGDPR"));
  // The same absent key is read with both defaults, so a fixed answer of false or true could not
  // pass.
  EXPECT_FALSE(sd::SaveStore::Load("hasSeenAnalyticsGDPR", false));
  EXPECT_TRUE(sd::SaveStore::Load("hasSeenAnalyticsGDPR", true));
  EXPECT_EQ(sd::SaveStore::Load("QualityLevelIndex", 2), 2);
  EXPECT_EQ(sd::SaveStore::Load("MasterVolume", -3.5f), -3.5f);
  EXPECT_EQ(sd::SaveStore::Load("Name", "none"), "none");
  EXPECT_EQ(sd::SaveStore::Load("Language", Colour::Yellow), Colour::Yellow);
  EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "reading alone creates no file";
}

TEST_F(SaveTest, SavedValuesReadBackAtTheNextLaunch) {
  sd::SaveStore::Save("hasAlready_FinishedTheGame_Once", true);
  sd::SaveStore::Save("QualityLevelIndex", -7);
  sd::SaveStore::Save("MasterVolume", 0.1f);
  // One third has no exact decimal form, so the exact comparison after the restart shows that the
  // stored text keeps enough digits to rebuild the same float.
  sd::SaveStore::Save("OptionsSensitivity_Multiplier", 1.0f / 3.0f);
  sd::SaveStore::Save("Name", "Zoë, \"quoted\"");
  sd::SaveStore::Save("Language", Colour::Purple);
  Restart();
  EXPECT_TRUE(sd::SaveStore::HasKey("Language"));
  EXPECT_TRUE(sd::SaveStore::Load("hasAlready_FinishedTheGame_Once", false));
  EXPECT_EQ(sd::SaveStore::Load("QualityLevelIndex", 0), -7);
  EXPECT_EQ(sd::SaveStore::Load("MasterVolume", 0.0f), 0.1f);
  EXPECT_EQ(sd::SaveStore::Load("OptionsSensitivity_Multiplier", 0.0f), 1.0f / 3.0f);
  EXPECT_EQ(sd::SaveStore::Load("Name", ""), "Zoë, \"quoted\"");
  EXPECT_EQ(sd::SaveStore::Load("Language", Colour::Red), Colour::Purple);
  // The comma belongs to the search: it pins the end of the number, so 0.10000000149, the same
  // float written at greater precision, would not match. It also needs another key to follow this
  // one in the file.
  EXPECT_NE(testsupport::ReadText(SaveFile()).find("\"MasterVolume\": 0.1,"), std::string::npos)
      << "floats are stored in their shortest form:\n"
      << testsupport::ReadText(SaveFile());
}

TEST_F(SaveTest, AnEnumerationIsStoredByItsNumber) {
  sd::SaveStore::Save("Language", Colour::Purple);
  EXPECT_EQ(sd::SaveStore::Load("Language", 0), 4);
  // A number outside the enumeration is given back as stored, for the caller to judge.
  sd::SaveStore::Save("Language", 9);
  // An enum class has int beneath it, so holding 9 is well defined although no enumerator has that
  // number.
  EXPECT_EQ(static_cast<int>(sd::SaveStore::Load("Language", Colour::Red)), 9);
}

TEST_F(SaveTest, AValueOfAnotherTypeReadsAsTheDefaultWithAWarning) {
  // Each entry misses the type it is read as below: a number for a bool, a fraction for an int, a
  // value above the int limit of 2147483647, a string for a float and a number for a string.
  testsupport::WriteText(SaveFile(), R"({"flag": 1, "count": 2.5, "big": 10000000000, "volume": "loud", "name": 3})");
  Restart();
  EXPECT_TRUE(sd::SaveStore::Load("flag", true));
  // The default 7 is neither 2 nor 3, so a value that was cut or rounded from 2.5 would fail here.
  EXPECT_EQ(sd::SaveStore::Load("count", 7), 7);
  EXPECT_EQ(sd::SaveStore::Load("big", 7), 7);
  EXPECT_EQ(sd::SaveStore::Load("volume", 0.5f), 0.5f);
  EXPECT_EQ(sd::SaveStore::Load("name", "x"), "x");
  EXPECT_TRUE(Traced(R"("level":"warning","text":"save store: \"count\" holds 2.5, not a whole number; reading the default")"))
      << TraceText();
  // A whole number is a fine float.
  testsupport::WriteText(SaveFile(), R"({"volume": -80})");
  Restart();
  EXPECT_EQ(sd::SaveStore::Load("volume", 0.0f), -80.0f);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SaveTest, EveryWriteAndDeleteIsTraced) {
  sd::SaveStore::Save("MasterVolume", -12.5f);
  sd::SaveStore::Save("Language", Colour::Purple);
  sd::Prefs::Store().Save("window", "1280x720");
  sd::SaveStore::DeleteFile();
  sd::Prefs::DeleteAll();
  const std::string lines = TraceText();
  const std::vector<std::string> expected = {
      R"("event":"save","store":"save","key":"MasterVolume","value":-12.5})",
      R"("event":"save","store":"save","key":"Language","value":4})",
      R"("event":"save","store":"prefs","key":"window","value":"1280x720"})",
      R"("event":"save","store":"save","delete":true})",
      R"("event":"save","store":"prefs","delete":true})",
  };
  // Each search starts where the previous match began, which enforces the order. The expected
  // texts all differ, so one trace line cannot satisfy two of them.
  size_t at = 0;
  for (auto& line : expected) {
    at = lines.find(line, at);
    ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << lines;
  }
}

TEST_F(SaveTest, DeletingTheSaveFileForgetsEveryKeyAndKeepsThePreferences) {
  sd::SaveStore::Save("hasSeenAnalyticsGDPR", true);
  sd::Prefs::Store().Save("volume", 0.5f);
  sd::SaveStore::DeleteFile();
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_FALSE(sd::SaveStore::HasKey("hasSeenAnalyticsGDPR"));
  Restart();
  EXPECT_FALSE(sd::SaveStore::Load("hasSeenAnalyticsGDPR", false));
  EXPECT_EQ(sd::Prefs::Store().Load("volume", 0.0f), 0.5f);
  // Deleting a file that is not there is no error.
  sd::SaveStore::DeleteFile();
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SaveTest, WipingThePreferencesKeepsTheSaves) {
  sd::SaveStore::Save("QualityLevelIndex", 1);
  sd::Prefs::Store().Save("a", 1);
  sd::Prefs::Store().Save("b", true);
  sd::Prefs::DeleteAll();
  // One key is checked before the restart and the other after it, covering both the running store
  // and what a new launch reads.
  EXPECT_FALSE(sd::Prefs::Store().HasKey("a"));
  Restart();
  EXPECT_FALSE(sd::Prefs::Store().HasKey("b"));
  EXPECT_EQ(sd::SaveStore::Load("QualityLevelIndex", 0), 1);
}

TEST_F(SaveTest, WithoutADataFolderTheStoresLiveInMemoryForTheRun) {
  Stop();
  sd::EngineConfig config;
  // With dataDir left empty and every variable reported as unset, no folder can be worked out from
  // the environment either.
  config.environment = [](const std::string&) { return std::nullopt; };
  StartEngine(config);
  sd::SaveStore::Save("QualityLevelIndex", 1);
  EXPECT_EQ(sd::SaveStore::Load("QualityLevelIndex", 0), 1);
  EXPECT_TRUE(Traced("no data folder")) << TraceText();
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace savetest
