// `sixdoors` in a window: the screenshot of a scene, the trace of a scenario (the same as
// the headless run's but for real time), and the errors of the desktop's own flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Trace.h"
#include "tests/support/RunCommand.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// The scene the executable is tested on, and where its sky, wall and floor are in the
// picture (fractions of the width and height from the top left).
const std::string kScene = "Room";
// Each pair is x then y, as At takes them. In the 640 by 360 picture kSky is pixel (319, 17),
// since 0.5 * 639 and 0.05 * 359 are cut down to whole numbers.
constexpr float kSky[] = {0.5f, 0.05f}, kWall[] = {0.2f, 0.28f}, kFloor[] = {0.2f, 0.85f};

using testsupport::Outcome;
using testsupport::Quoted;

// Runs the executable on the desktop fixtures, or with `content` empty on the game's own files.
Outcome Sixdoors(const std::string& args, const std::string& content = kContent) {
  // With empty content the flag is left out altogether rather than passed with an empty value, so
  // the executable falls back on its own default.
  const std::string contentFlag = content.empty() ? std::string() : " --content " + Quoted(content);
  // The arguments join the command line as they stand, so callers must put their own paths through
  // Quoted.
  return testsupport::RunCommand(Quoted(SIXDOORS_EXECUTABLE) + contentFlag + " " + args);
}

// A file that cannot be opened reads as an empty string, not as an error, so callers have to check
// that they got something.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every line of the trace without its real time.
std::vector<sd::TraceJson> WithoutRealTime(const std::string& trace) {
  std::vector<sd::TraceJson> out;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    sd::TraceJson j = sd::TraceJson::parse(line);
    // The real time differs from run to run; without it the remaining fields can be compared
    // exactly.
    j.erase("rt");
    out.push_back(std::move(j));
  }
  return out;
}

TEST(SixdoorsDesktop, TheScreenshotShowsTheScene) {
  const std::string file = TempFile("room.png");
  const Outcome run = Sixdoors("--scene " + kScene + " --frames 30 --screenshot " + Quoted(file));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const sd::ImageData room = sd::LoadImageFile(file);
  // The picture is already in memory, so the file goes before the first check that could end the
  // test early.
  std::remove(file.c_str());
  // The window has the project's screen size.
  ASSERT_EQ(room.width, 640);
  ASSERT_EQ(room.height, 360);
  const Rgb sky = At(room, kSky[0], kSky[1]), wall = At(room, kWall[0], kWall[1]), floor = At(room, kFloor[0], kFloor[1]);
  // The checks compare channels with a margin instead of exact colours, because light and shade
  // change how bright a surface comes out but not which channel leads.
  EXPECT_GT(sky.b, sky.r + 0.4f) << "sky";
  EXPECT_GT(wall.r, wall.g + 0.25f) << "wall";
  EXPECT_GT(floor.g, floor.r + 0.1f) << "floor";
  EXPECT_GT(floor.g, floor.b + 0.1f) << "floor";
}

TEST(SixdoorsDesktop, AScenarioTracesAsTheHeadlessRunButForRealTime) {
  const std::string scenario = Quoted(kContent + "/look_around.json");
  const std::string desktopTrace = TempFile("desktop.jsonl"), headlessTrace = TempFile("headless.jsonl");
  // Both runs share these flags, so they differ only in --headless and the trace file. No --frames
  // is given: the scenario's own quit ends the run.
  const std::string common = " --scene " + kScene + " --device-language English --scenario " + scenario + " --trace ";
  const Outcome desktop = Sixdoors(common + Quoted(desktopTrace));
  const Outcome headless = Sixdoors("--headless" + common + Quoted(headlessTrace));
  // The exit codes come before the traces are read, so a failed run shows its output and not a
  // puzzling difference between traces.
  ASSERT_EQ(desktop.exitCode, 0) << desktop.output;
  ASSERT_EQ(headless.exitCode, 0) << headless.output;
  const auto desktopLines = WithoutRealTime(ReadFile(desktopTrace)), headlessLines = WithoutRealTime(ReadFile(headlessTrace));
  std::remove(desktopTrace.c_str());
  std::remove(headlessTrace.c_str());
  // Lines are compared whole and in order, so an extra event, a missing one or a single differing
  // field fails the test.
  EXPECT_EQ(desktopLines, headlessLines);
  // The scenario ran: two dumps, the slower time, the quit at frame 12.
  auto count = [&](const char* event) {
    return std::count_if(desktopLines.begin(), desktopLines.end(), [&](const sd::TraceJson& j) { return j["event"] == event; });
  };
  EXPECT_EQ(count("dump"), 2);
  EXPECT_EQ(count("timescale"), 1);
  // Two empty traces would compare equal, and back() on an empty vector is undefined, so the test
  // must stop here if nothing was traced.
  ASSERT_FALSE(desktopLines.empty());
  EXPECT_EQ(desktopLines.back()["event"], "quit");
  EXPECT_EQ(desktopLines.back()["frame"], 12);
}

TEST(SixdoorsDesktop, PlayerTestIsSeenAndWalkedAsHeadless) {
  const std::string file = TempFile("playertest.png");
  // The empty second argument selects the game's own content, where PlayerTest is looked up; the
  // scenario further down still comes from the fixtures.
  const Outcome shot = Sixdoors("--scene PlayerTest --frames 30 --screenshot " + Quoted(file), "");
  ASSERT_EQ(shot.exitCode, 0) << shot.output;
  const sd::ImageData picture = sd::LoadImageFile(file);
  std::remove(file.c_str());
  const Rgb sky = At(picture, 0.5f, 0.1f), wall = At(picture, 0.1f, 0.45f), floor = At(picture, 0.5f, 0.92f);
  EXPECT_GT(sky.b, sky.r + 0.2f) << "sky";
  // These limits are on the sum of three channels: 0.9 is an average of 0.3 for the dark wall, and
  // 1.5 an average of 0.5 for the floor.
  EXPECT_LT(wall.r + wall.g + wall.b, 0.9f) << "the dark wall on the left";
  EXPECT_GT(floor.r + floor.g + floor.b, 1.5f) << "the light floor";

  const std::string scenario = Quoted(kContent + "/playertest_walk.json");
  const std::string desktopTrace = TempFile("pt-desktop.jsonl"), headlessTrace = TempFile("pt-headless.jsonl");
  const std::string common = " --scene PlayerTest --device-language English --scenario " + scenario + " --trace ";
  const Outcome desktop = Sixdoors(common + Quoted(desktopTrace), "");
  const Outcome headless = Sixdoors("--headless" + common + Quoted(headlessTrace), "");
  ASSERT_EQ(desktop.exitCode, 0) << desktop.output;
  ASSERT_EQ(headless.exitCode, 0) << headless.output;
  const auto desktopLines = WithoutRealTime(ReadFile(desktopTrace)), headlessLines = WithoutRealTime(ReadFile(headlessTrace));
  std::remove(desktopTrace.c_str());
  std::remove(headlessTrace.c_str());
  EXPECT_EQ(desktopLines, headlessLines);
  // Equal traces alone would also pass if the player stood still in both runs, so the transforms
  // of the two dumps are compared as well.
  std::vector<sd::TraceJson> dumps;
  for (auto& line : desktopLines)
    if (line["event"] == "dump") dumps.push_back(line["transform"]);
  // The count has to be asserted before the dumps are indexed.
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_NE(dumps[0]["position"], dumps[1]["position"]) << "the player walked";
  EXPECT_NE(dumps[0]["rotation"], dumps[1]["rotation"]) << "and turned";
}

TEST(SixdoorsDesktop, BadDesktopRunsSayWhy) {
  struct Case {
    std::string args;
    int exitCode;
    std::string message;
  };
  // In these cases flags that do not go together exit with 2, while a run that starts on valid
  // flags and then fails exits with 1. The scenario case asks for 20 frames but quits at 12, so
  // the frame to be pictured is never reached.
  const Case cases[] = {
      {"--scene Room --screenshot x.png", 2, "--screenshot needs --frames N"},
      {"--headless --scene Room --frames 1 --screenshot x.png", 2, "--headless excludes --screenshot"},
      {"--scene Room --frames 1 --screenshot " + Quoted(kContent + "/no_such_folder/x.png"), 1,
       "cannot write the screenshot " + kContent + "/no_such_folder/x.png"},
      {"--scene Room --frames 20 --screenshot " + Quoted(TempFile("never.png")) + " --scenario " +
           Quoted(kContent + "/look_around.json"),
       1, "the game quit at frame 12, before frame 20; no screenshot was taken"},
      {"--scene Nowhere --frames 1", 1, "no scene \"Nowhere\""},
  };
  for (const Case& c : cases) {
    const Outcome run = Sixdoors(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
  }
  EXPECT_NE(Sixdoors("--help").output.find("  --screenshot FILE"), std::string::npos);
}

TEST(SixdoorsDesktop, WithoutADisplayTheGameSaysSoAndStops) {
  // The command is built here and not by Sixdoors because env must stand before the executable.
  // Unsetting all three variables leaves SDL neither an X11 nor a Wayland display to find, nor a
  // driver forced by the environment. The frame limit ends the run should a window open after all.
  const Outcome run = testsupport::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Quoted(SIXDOORS_EXECUTABLE) +
                                              " --content " + Quoted(kContent) + " --scene " + kScene + " --frames 300");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("error: no display to open the window on"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace desktoptest
