// The window's own events: the close request quits the game, F11 switches the full screen.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sstream>

#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// SDL turns an interrupt into the same quit request the window's close button sends.
TEST(DesktopWindow, TheCloseRequestQuitsTheGameWithAQuitEvent) {
  std::ostringstream trace;
  sd::DesktopSettings settings = Settings("Room", 1000);
  settings.run.trace = &trace;
  sd::DesktopRunner runner(std::move(settings));
  runner.Start();
  ASSERT_TRUE(runner.Step());
  std::raise(SIGINT);
  EXPECT_FALSE(runner.Step());
  EXPECT_EQ(runner.Run(), sd::RunEnd::Quit);
  EXPECT_EQ(runner.engine().time().frameCount, 1);
  EXPECT_NE(trace.str().find(R"("event":"quit")"), std::string::npos) << trace.str();
}

TEST(DesktopWindow, F11SwitchesTheFullScreenOnAndOff) {
  sd::DesktopRunner runner(Settings("Room", 1000));
  runner.Start();
  ASSERT_TRUE(runner.Step());
  for (bool expected : {true, false}) {
    ASSERT_EQ(std::system("xdotool search --sync --name 'Six Doors' key F11"), 0);
    for (int i = 0; i < 20 && runner.window().fullscreen() != expected; ++i) runner.Step();
    EXPECT_EQ(runner.window().fullscreen(), expected);
  }
}

}  // namespace
}  // namespace desktoptest
