// The player's keyboard and mouse in a real window: xdotool holds W and moves the mouse
// (relatively: the test component locks the cursor) and clicks, and the object walks and turns;
// behind a full-screen advert the same input reaches nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Trace.h"
#include "engine/input/InputModule.h"
#include "engine/services/Services.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

TEST(LiveInput, HeldKeysAndRelativeMouseMotionWalkAndTurnTheObject) {
  sd::DesktopSettings settings = Settings("Drive", 0);
  settings.run.frames.reset();
  settings.fixedStep = false;
  settings.liveInput = true;
  std::ostringstream trace;
  settings.run.trace = &trace;
  sd::DesktopRunner runner(std::move(settings));
  runner.Start();
  // The window is up and the cursor locked once the first frames are through.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(runner.Step());

  ASSERT_TRUE(DriveWithXdotool(runner, {"keydown", "w", "sleep", "0.3", "keyup", "w", "mousemove_relative", "--", "40",
                                         "0", "sleep", "0.1", "click", "1", "sleep", "0.2"}));

  bool walked = false, turned = false, clicked = false;
  std::istringstream lines(trace.str());
  for (std::string line; std::getline(lines, line);) {
    const sd::TraceJson j = sd::TraceJson::parse(line);
    if (j["event"] != "drive") continue;
    walked |= j["vertical"] == 1 && j["horizontal"] == 0;
    turned |= j["mouseX"].get<double>() > 0;
    clicked |= j["click"] == true;
  }
  EXPECT_TRUE(walked) << trace.str();
  EXPECT_TRUE(turned) << trace.str();
  EXPECT_TRUE(clicked) << trace.str();
  // A locked pointer stays at the window's centre, however the mouse moves.
  const sd::Vec2 pointer = runner.engine().module<sd::InputModule>().mousePosition();
  EXPECT_EQ(pointer.x, 160);
  EXPECT_EQ(pointer.y, 90);

  const sd::TraceJson dump = runner.engine().Dump(*runner.engine().Find("Driver"));
  const auto& position = dump["transform"]["position"];
  const auto& rotation = dump["transform"]["rotation"];
  // 0.3 s of W at 2 m/s, then 40 pixels right (0.02 a pixel, 2 degrees a unit): about 0.6 m forward,
  // 1.6 degrees to the right.
  EXPECT_GT(position[2].get<double>(), 0.2) << dump;
  EXPECT_NEAR(position[0].get<double>(), 0, 1e-4) << dump;
  EXPECT_NEAR(rotation[1].get<double>(), 1.6, 1e-3) << dump;
}

int DriveLines(const std::string& trace) {
  int count = 0;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) count += sd::TraceJson::parse(line)["event"] == "drive";
  return count;
}

TEST(LiveInput, AFullScreenAdvertTakesEveryKeyAndClickAndClosesOnEscapeOrAClick) {
  struct Case {
    const char* name;
    std::vector<std::string> closing;  // xdotool's closing gesture
  };
  const Case cases[] = {{"Escape", {"key", "Escape"}}, {"a click", {"click", "1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sd::DesktopSettings settings = Settings("Drive", 0);
    settings.run.frames.reset();
    settings.fixedStep = false;
    settings.liveInput = true;
    settings.run.services.adsCardFrames = 0;  // open until closed
    settings.run.services.interstitial = sd::InterstitialSupply::Ready;
    std::ostringstream trace;
    settings.run.trace = &trace;
    sd::DesktopRunner runner(std::move(settings));
    runner.Start();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(runner.Step());
    sd::Services& services = runner.engine().module<sd::Services>();
    services.ads().ShowInterstitial();
    runner.Step();
    ASSERT_EQ(services.cards().size(), 1u);

    ASSERT_TRUE(DriveWithXdotool(runner, {"keydown", "w", "sleep", "0.3", "keyup", "w", "mousemove_relative", "--",
                                          "40", "0", "sleep", "0.1", "mousedown", "3", "mouseup", "3", "sleep", "0.2"}));
    EXPECT_EQ(DriveLines(trace.str()), 0) << trace.str();
    EXPECT_EQ(services.cards().size(), 1u) << "keys, motion and a right click leave the advert open";

    std::vector<std::string> closing = c.closing;
    closing.insert(closing.end(), {"sleep", "0.2"});
    ASSERT_TRUE(DriveWithXdotool(runner, closing));
    EXPECT_TRUE(services.cards().empty());
    EXPECT_EQ(DriveLines(trace.str()), 0) << "the closing gesture is the advert's: " << trace.str();

    ASSERT_TRUE(DriveWithXdotool(runner, {"keydown", "w", "sleep", "0.2", "keyup", "w", "sleep", "0.1"}));
    EXPECT_GT(DriveLines(trace.str()), 0) << "the game has its keys back";
  }
}

}  // namespace
}  // namespace desktoptest
