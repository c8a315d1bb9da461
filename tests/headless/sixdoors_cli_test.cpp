// The game's executable: its flags, its errors and exit codes, and a whole headless run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/RunCommand.h"
#include "tests/headless/HeadlessFixture.h"

namespace headlesstest {
namespace {

using testsupport::Outcome;
using testsupport::Quoted;

// Only the path of the executable is quoted here. The arguments are passed on as they stand, so a
// caller has to quote any path or value with spaces itself, as the cases below do.
Outcome Sixdoors(const std::string& args) { return testsupport::RunCommand(Quoted(SIXDOORS_EXECUTABLE) + " " + args); }

const std::string kFixtureContent = "--content " + Quoted(kContent);

TEST(SixdoorsCommandLine, HelpListsEveryFlag) {
  const Outcome help = Sixdoors("--help");
  EXPECT_EQ(help.exitCode, 0);
  // The two spaces before and the one after make the match exact: without the last one, "--scene"
  // would be found inside "--scenario" and a missing entry would go unnoticed.
  for (const char* flag : {"--headless", "--scene", "--frames", "--seconds", "--step", "--scenario", "--trace", "--data-dir",
                           "--content", "--seed", "--phone", "--editor", "--debug", "--device-language", "--device-memory-mb", "--network"})
    EXPECT_NE(help.output.find(std::string("  ") + flag + " "), std::string::npos) << flag << " is not in\n" << help.output;
}

TEST(SixdoorsCommandLine, ABadValueIsACommandLineError) {
  struct Case {
    std::string args;
    std::string message;
  };
  // The messages are fragments that must appear somewhere in the output. The values cover both
  // ends of a range, text that is no number, a number with trailing letters (010x), a whole number
  // too large for 64 bits, and a name of 65 characters, one over the limit of 64.
  const Case cases[] = {
      {"--network wifi", "--network: wifi not in {none,carrier,local}"},
      {"--frames 0", "--frames: expected a whole number from 1"},
      {"--frames 010x", "--frames: expected a whole number from 1"},
      {"--seed -1", "--seed: expected a whole number from 0"},
      {"--step 0", "--step: expected a number of seconds from 0.0001 to 1, got \"0\""},
      {"--step 1e300", "--step: expected a number of seconds from 0.0001 to 1, got \"1e300\""},
      {"--step 100000", "--step: expected a number of seconds from 0.0001 to 1, got \"100000\""},
      {"--seconds nan", "--seconds: expected a number of seconds from 0.0001 to 1000000000, got \"nan\""},
      {"--seconds 1e300", "--seconds: expected a number of seconds from 0.0001 to 1000000000"},
      {"--device-language 'fr FR'", "--device-language: expected a language name such as \"French\" or a locale"},
      {"--device-language fr_FR.", "--device-language: expected a language name"},
      {"--device-language " + std::string(50'000, 'a'), "--device-language: expected a language name"},
      {"--device-language " + std::string(65, 'a'), "(at most 64 characters), got \"aaaa"},
      {"--scenario /dev/zero", "--scenario: \"/dev/zero\" is not a regular file"},
      {"--frames 99999999999999999999", "--frames: expected a whole number from 1"},
      {"--device-memory-mb lots", "--device-memory-mb: expected a whole number from 1"},
      {"--data-dir " + Quoted(kContent + "/assets/project.json"), "exists and is not a folder"},
      {"--scenario " + Quoted(kContent + "/no_such_scenario.json"), "--scenario: File does not exist"},
      {"--speed 2", "The following arguments were not expected: 2 --speed"},
  };
  for (const Case& c : cases) {
    // The line is valid up to the case's own arguments, so those are the only reason to fail. In
    // the --frames cases the flag is given twice, and the error still has to be about the bad
    // value.
    const Outcome run = Sixdoors("--headless --frames 1 " + kFixtureContent + " --scene Plain " + c.args);
    // One case is 50,000 characters long, so failure messages show just the first 80.
    const std::string shown = c.args.substr(0, 80);
    // Exit code 2 stands for a command line that cannot be used; content that cannot be loaded
    // gives 1, as RunsThatCannotStartSayWhy checks.
    EXPECT_EQ(run.exitCode, 2) << shown << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << shown << "\n" << run.output;
    // The limit covers the whole output, so even the 50,000-character language name cannot be
    // echoed in full.
    EXPECT_LT(run.output.size(), 500u) << shown << ": the error quotes a short excerpt of the value";
  }
}

TEST(SixdoorsCommandLine, EveryFormOfDeviceLanguageRuns) {
  // These are the accepted neighbours of the refused "fr FR" and "fr_FR.": a plain name, a
  // language with a region, an encoding after the dot, a variant after the @, hyphens in place of
  // underscores, and encoding and variant together. Only the exit code is checked, not which
  // language the game then uses.
  for (const char* language : {"French", "fr_FR", "pt_BR.UTF-8", "sr_RS@latin", "zh-Hant-TW", "ca_ES.UTF-8@valencia"}) {
    const Outcome run = Sixdoors("--headless --frames 1 " + kFixtureContent + " --scene Plain --device-language " + language);
    EXPECT_EQ(run.exitCode, 0) << language << "\n" << run.output;
  }
}

TEST(SixdoorsCommandLine, RunsThatCannotStartSayWhy) {
  struct Case {
    std::string args;
    int exitCode;
    std::string message;
  };
  // Content, scenes and scenarios that fail to load exit with 1, while a headless run given no way
  // to end is a command line error and exits with 2. The first case names no scene, so StartScreen
  // is looked for; its message lists every scene in the fixture folder, and adding one there means
  // changing this text. Step indexes count from 0, so steps[1] is the second step.
  const Case cases[] = {
      {"--headless --frames 1 " + kFixtureContent, 1,
       "no scene \"StartScreen\" (looked for " + kContent + "/scenes/StartScreen.json; the scenes are: Noise, Other, Plain, Quits, Steps)"},
      {"--headless --frames 1 " + kFixtureContent + " --scene " + Quoted(kContent + "/broken_scene.json"), 1,
       kContent + "/broken_scene.json: object 'Box': "},
      {"--headless --frames 5 " + kFixtureContent + " --scene Plain --scenario " + Quoted(kContent + "/bad_path_scenario.json"), 1,
       "bad scenario: " + kContent + "/bad_path_scenario.json: steps[1] (dump): no object at path 'Nobody'"},
      {"--headless " + kFixtureContent + " --scene Plain", 2, "a headless run needs --frames N, --seconds S or a scenario with a quit step"},
      {"--headless --frames 1 --content " + Quoted(kContent + "/scenes"), 1, "no game content found in"},
  };
  for (const Case& c : cases) {
    const Outcome run = Sixdoors(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
  }
}

TEST(SixdoorsCommandLine, AScenarioRunWritesTheRunnersTrace) {
  const std::string scenario = kContent + "/quit_at_one_second.json";
  // The process id keeps test processes that run at the same time from writing to the same trace
  // file.
  const std::string traceFile = ::testing::TempDir() + "sixdoors_cli_test_trace_" + std::to_string(getpid()) + ".jsonl";
  // No --frames or --seconds is given: the quit step in the scenario is what allows the headless
  // run to start and what ends it.
  const Outcome run = Sixdoors("--headless " + kFixtureContent + " --scene Plain --scenario " + Quoted(scenario) + " --trace " +
                               Quoted(traceFile) + " --seed 7");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Binary mode keeps the bytes as written, since the text is compared exactly below.
  std::ifstream in(traceFile, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();

  // The same scene, seed and scenario are run again inside the test, and the executable must have
  // written the identical trace. Anything that changes the run has to be set on both sides, as the
  // seed of 7 is.
  sd::RunSettings settings = Settings("Plain");
  settings.engine.seed = 7;
  SceneRun expected(settings, sd::LoadScenarioFile(scenario, settings.step));
  expected.RunToEnd();
  EXPECT_EQ(written.str(), expected.TraceText());
  const auto lines = Lines(written.str());
  ASSERT_EQ(lines.size(), 3u) << written.str();
  // Sixty frames of 1/60 s make exactly one second, which is when the scenario quits.
  EXPECT_EQ(lines[2], R"({"frame":60,"t":1,"rt":1,"event":"quit"})");
  std::remove(traceFile.c_str());
}

}  // namespace
}  // namespace headlesstest
