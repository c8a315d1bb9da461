/*
 * Checks the facts about the device that the game can ask for: memory, language, network
 * reachability and quality levels. The parsing functions are tested directly on strings, without
 * an engine. The other tests start an engine from a configuration and read the values back through
 * static calls. Those values belong to the running engine, so a test that needs two configurations
 * stops the first engine before it starts the second.
 */
#include "engine/device/Device.h"
#include "engine/device/Network.h"
#include "engine/device/SystemMemory.h"
#include "tests/support/SceneRun.h"

namespace {

using DeviceTest = testsupport::RunTest;

TEST(SystemMemory, ReadsMemTotalFromMeminfo) {
  struct Case {
    const char* meminfo;
    std::optional<int> mb;
  };
  // Kilobytes are divided by 1024 and the fraction is dropped: 3174399 / 1024 is 3099.999, which
  // gives 3099 and not 3100. A missing line, a value that is not a number or a unit other than kB
  // gives no result at all.
  const Case cases[] = {
      {"MemTotal:       16318508 kB\nMemFree:         1234 kB\n", 15936},
      {"MemFree:  1 kB\nMemTotal:\t5222400 kB\n", 5100},
      {"MemTotal: 3174399 kB", 3099},
      {"MemFree: 1 kB\n", std::nullopt},
      {"MemTotal: lots kB\n", std::nullopt},
      {"MemTotal: 2048 MB\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(sd::MemTotalMb(c.meminfo), c.mb) << c.meminfo;
  EXPECT_GT(sd::SystemMemoryMb().value_or(0), 0) << "this machine's /proc/meminfo";
}

TEST_F(DeviceTest, MemoryComesFromTheConfigurationElseTheSystem) {
  sd::EngineConfig config;
  config.deviceMemoryMb = 3099;
  StartEngine(config);
  EXPECT_EQ(sd::Device::memoryMb(), 3099);
  Stop();
  StartEngine({});
  // With no configured value the device reports what the system reports, or -1 when that cannot be
  // read.
  EXPECT_EQ(sd::Device::memoryMb(), sd::SystemMemoryMb().value_or(-1));
}

TEST_F(DeviceTest, LanguageAndReachabilityComeFromTheConfiguration) {
  StartEngine({});
  EXPECT_EQ(sd::Device::reachability(), sd::NetworkReachability::Local);
  Stop();
  sd::EngineConfig config;
  config.deviceLanguage = "fr_CA";
  config.network = sd::NetworkReachability::Carrier;
  StartEngine(config);
  // The region part of "fr_CA" is dropped and the language comes back as its English name.
  EXPECT_EQ(sd::Device::language(), "French");
  EXPECT_EQ(sd::Device::reachability(), sd::NetworkReachability::Carrier);
}

TEST(NetworkReachability, ParsesTheCommandLineNames) {
  EXPECT_EQ(sd::ParseNetworkReachability("none"), sd::NetworkReachability::None);
  EXPECT_EQ(sd::ParseNetworkReachability("carrier"), sd::NetworkReachability::Carrier);
  EXPECT_EQ(sd::ParseNetworkReachability("local"), sd::NetworkReachability::Local);
  EXPECT_EQ(sd::ParseNetworkReachability("wifi"), std::nullopt);
  EXPECT_EQ(sd::ParseNetworkReachability(""), std::nullopt);
  EXPECT_STREQ(sd::NetworkReachabilityName(sd::NetworkReachability::Carrier), "carrier");
}

TEST_F(DeviceTest, QualityLevelsHaveTheProjectsNamesAndStartAtTheHighest) {
  sd::EngineConfig config;
  config.project.qualityLevels = {"Fast", "Balanced", "Pretty"};
  StartEngine(config);
  EXPECT_EQ(sd::QualitySettings::names(), (std::vector<std::string>{"Fast", "Balanced", "Pretty"}));
  EXPECT_EQ(sd::QualitySettings::count(), 3);
  // Indices start at 0, so the highest of three levels is 2.
  EXPECT_EQ(sd::QualitySettings::level(), 2);
  EXPECT_TRUE(sd::QualitySettings::SetLevel(0));
  EXPECT_EQ(sd::QualitySettings::level(), 0);
}

TEST_F(DeviceTest, AQualityIndexOutsideTheLevelsIsRefused) {
  StartEngine({});
  // Level 1 is in the middle on purpose: an index clamped to the nearest end, -1 to 0 or 3 to 2,
  // would change it and be noticed.
  sd::QualitySettings::SetLevel(1);
  for (int index : {-1, -2, 3, 100}) {
    EXPECT_FALSE(sd::QualitySettings::SetLevel(index)) << index;
    EXPECT_EQ(sd::QualitySettings::level(), 1) << index;
  }
  EXPECT_NE(TraceText().find(R"("level":"warning","text":"quality: no level -2; the level stays 1")"), std::string::npos)
      << TraceText();
}

}  // namespace
