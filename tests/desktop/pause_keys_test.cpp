// The desktop's way into the game's pause menu with the mouse captured: Escape presses the
// pause button and frees the cursor, a click on continue (found by its path, wherever the
// layout puts it) resumes and captures the cursor again, and the right button zooms.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UiModule.h"
#include "game/Scripts/Player/ZoomManager.h"
#include "game/Scripts/RunState.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

const std::string kPause = "Canvas_Pause/Button_Pause";
const std::string kPauseMenu = "Canvas_Pause/PauseMenu";
const std::string kContinue = kPauseMenu + "/Button_Continue";

TEST(PauseKeys, EscapePausesAClickOnContinueResumesAndTheRightButtonZooms) {
  ResetRunState();  // the game's managers of an earlier test in this program are gone
  sd::DesktopSettings settings;
  settings.run.engine.contentDir = SIXDOORS_SOURCE_CONTENT_DIR;
  settings.run.engine.project = sd::ProjectSettings::Load(SIXDOORS_SOURCE_CONTENT_DIR "/assets/project.json");
  settings.run.engine.dataDir = TempFile("pause_keys_data");
  settings.run.engine.deviceMemoryMb = 3000;  // the lightest quality, for the software renderer
  settings.run.scene = "Game";
  // No advert card comes between the pause and its menu.
  settings.run.services.interstitial = sd::InterstitialSupply::NotReady;
  settings.liveInput = true;
  sd::DesktopRunner runner(std::move(settings));
  runner.Start();
  sd::Engine& engine = runner.engine();
  auto shown = [&](const std::string& path) { return engine.Find(path)->activeInHierarchy(); };
  auto stepUntil = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 1200 && !done(); ++i)
      if (!runner.Step()) return false;
    return done();
  };
  const sd::CursorState captured{sd::CursorLockMode::Locked, false};
  const sd::CursorState free{sd::CursorLockMode::Confined, true};

  ASSERT_TRUE(runner.Step());  // the pause manager hides the button the scene saved shown
  ASSERT_TRUE(stepUntil([&] { return shown(kPause); })) << "the player gets control";
  runner.Step();
  EXPECT_EQ(runner.window().cursor(), captured);

  ASSERT_TRUE(DriveWithXdotool(runner, {"key", "Escape"}));
  ASSERT_TRUE(shown(kPauseMenu));
  EXPECT_EQ(engine.time().timeScale, 0);
  EXPECT_EQ(runner.window().cursor(), free);

  const sd::Vec2 centre = engine.module<sd::UiModule>().RectOf(*engine.Find(kContinue)).center();
  ASSERT_TRUE(DriveWithXdotool(runner, {"search", "--sync", "--name", "Six Doors", "mousemove", "--window", "%1",
                                        std::to_string(static_cast<int>(centre.x)), std::to_string(static_cast<int>(centre.y)),
                                        "sleep", "0.2", "click", "1"}));
  EXPECT_FALSE(shown(kPauseMenu));
  EXPECT_TRUE(shown(kPause));
  EXPECT_EQ(engine.time().timeScale, 1);
  EXPECT_EQ(runner.window().cursor(), captured) << "the cursor as it was before the pause";

  ASSERT_TRUE(DriveWithXdotool(runner, {"click", "3"}));
  EXPECT_TRUE(engine.Find("Player/ZoomManager")->GetComponent<ZoomManager>()->GetIsZoomedIn());
}

}  // namespace
}  // namespace desktoptest
