// In a window: the quality capture really draws each level differently, and the debug
// button is drawn only in a testers' run.
#include <gtest/gtest.h>

#include <functional>

#include "game/Scripts/Player/PlayerMovement.h"
#include "tests/desktop/DesktopFixture.h"

namespace debugtest {
namespace {

const std::string kGameContent = SIXDOORS_SOURCE_CONTENT_DIR;

// Frame `frames` of a game scene, every frame a fixed step of `step` seconds, in a window of
// the game's own size or a quarter of it.
sd::ImageData GamePicture(const std::string& scene, long long frames, bool debug, double step, bool small,
                          const std::function<void(sd::DesktopRunner&)>& prepare = {}) {
  sd::DesktopSettings settings;
  settings.run.engine.contentDir = kGameContent;
  settings.run.engine.project = sd::ProjectSettings::Load(kGameContent + "/assets/project.json");
  settings.run.engine.debug = debug;
  settings.run.scene = scene;
  settings.run.frames = frames;
  settings.run.step = step;
  settings.fixedStep = true;
  settings.uncapped = true;
  settings.window.width = small ? 640 : 1280;
  settings.window.height = small ? 360 : 720;
  return desktoptest::Picture(std::move(settings), prepare);
}

// The share of pixels that differ between two pictures within rows [top, bottom) and
// columns [left, right), as fractions of the picture.
double DifferingShare(const sd::ImageData& a, const sd::ImageData& b, float left, float top, float right, float bottom) {
  const int x0 = static_cast<int>(left * a.width), x1 = static_cast<int>(right * a.width);
  const int y0 = static_cast<int>(top * a.height), y1 = static_cast<int>(bottom * a.height);
  int differing = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const size_t i = (static_cast<size_t>(y) * a.width + x) * 4;
      if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) ++differing;
    }
  return static_cast<double>(differing) / ((x1 - x0) * (y1 - y0));
}

// With the head's idle bob off the player stands still at the spawn point, so below the label
// and left of the floating prop only the renderer's level changes the picture. High at 5 s
// and 6 s, Medium at 10 s, Low at 15 s, in frames of 1/20 s.
TEST(QualityCaptureWindow, EachLevelDrawsTheLevelDifferently) {
  auto at = [](long long frames) {
    return GamePicture("QualityCapture", frames, false, 1.0 / 20, true, [](sd::DesktopRunner& runner) {
      runner.engine().Find("Player")->GetComponent<PlayerMovement>()->WalkBobAmount = 0;
    });
  };
  auto differing = [](const sd::ImageData& a, const sd::ImageData& b) { return DifferingShare(a, b, 0, 0.3f, 0.6f, 1); };
  const sd::ImageData high = at(100), stillHigh = at(120), medium = at(200), low = at(300);
  EXPECT_EQ(differing(high, stillHigh), 0) << "the same level a second later";
  EXPECT_GT(differing(high, medium), 0.01) << "High and Medium";
  EXPECT_GT(differing(medium, low), 0.01) << "Medium and Low";
  EXPECT_GT(differing(high, low), 0.01) << "High and Low";
}

// The button sits under the pause button, 24 px in and 120 px down; elsewhere both pictures
// are the same.
TEST(DebugButtonWindow, IsDrawnOnlyInATestersRun) {
  const sd::ImageData plain = GamePicture("Game", 60, false, 1.0 / 20, false), debug = GamePicture("Game", 60, true, 1.0 / 20, false);
  EXPECT_GT(DifferingShare(plain, debug, 24 / 1280.f, 120 / 720.f, 134 / 1280.f, 164 / 720.f), 0.5);
  EXPECT_EQ(DifferingShare(plain, debug, 0.2f, 0, 1, 1), 0);
}

}  // namespace
}  // namespace debugtest
