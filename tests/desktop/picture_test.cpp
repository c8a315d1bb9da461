// What the renderer draws, read back from the window's pictures: the scene's surfaces with
// their colours, light and shadow, the quality levels, water, fog, mirrors, proportions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/Scenario.h"
#include "engine/device/Device.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

void ExpectNear(Rgb actual, Rgb expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

TEST(DesktopPicture, ShowsTheSkyTheWallAndTheFloorInTheirColours) {
  const sd::ImageData room = Picture(Settings("Room", 3));
  ASSERT_EQ(room.width, 320);
  ASSERT_EQ(room.height, 180);
  // The sky is the atmosphere's colour itself; the surfaces are their base colours, lit.
  ExpectNear(At(room, 0.5f, 0.05f), {0.3f, 0.55f, 0.95f}, 0.02f, "sky");
  const Rgb wall = At(room, 0.2f, 0.28f), floor = At(room, 0.2f, 0.85f);
  EXPECT_GT(wall.r, wall.g + 0.25f) << "the wall is red";
  EXPECT_GT(floor.g, floor.r + 0.1f) << "the floor is green";
  EXPECT_GT(floor.g, floor.b + 0.1f) << "the floor is green";
  EXPECT_GT(Brightness(floor), 0.15f) << "the floor is lit";
}

TEST(DesktopPicture, QualityLevelsChangeShadowsAndResolution) {
  struct Case {
    int level;
    bool shadows;
  };
  const Rgb lit = At(Picture(Settings("Room", 2)), 0.9f, 0.47f);
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    const sd::ImageData room = Picture(Settings("Room", 2), [&](sd::DesktopRunner&) { sd::QualitySettings::SetLevel(c.level); });
    const Rgb shadow = At(room, 0.766f, 0.47f);
    if (c.shadows) EXPECT_LT(Brightness(shadow), Brightness(lit) * 0.7f) << "level " << c.level << " draws the crate's shadow";
    else ExpectNear(shadow, lit, 0.03f, "the low level draws no shadow");
  }
  // The low level draws at half the resolution: the wall's top edge is blurred over more rows.
  auto edgeRows = [](const sd::ImageData& image) {
    int rows = 0;
    for (int y = 0; y < image.height / 2; ++y) {
      const Rgb c = At(image, 0.2f, static_cast<float>(y) / static_cast<float>(image.height - 1));
      if (c.b > 0.3f && c.b < 0.85f) ++rows;  // neither sky nor wall
    }
    return rows;
  };
  const sd::ImageData low = Picture(Settings("Room", 2), [](sd::DesktopRunner&) { sd::QualitySettings::SetLevel(0); });
  const sd::ImageData high = Picture(Settings("Room", 2));
  EXPECT_GT(edgeRows(low), edgeRows(high));
}

TEST(DesktopPicture, WaterIsDrawnOverWhatLiesBelowIt) {
  const Rgb seen = At(Picture(Settings("Water", 2)), 0.5f, 0.5f);
  // Half red floor, half blue water: neither alone.
  EXPECT_GT(seen.r, 0.25f);
  EXPECT_GT(seen.b, 0.3f);
}

TEST(DesktopPicture, FogHidesFarSurfacesAndSparesNearOnes) {
  for (int level : {0, 2}) {
    const sd::ImageData fog = Picture(Settings("Fog", 2), [&](sd::DesktopRunner&) { sd::QualitySettings::SetLevel(level); });
    ExpectNear(At(fog, 0.75f, 0.5f), {0.6f, 0.6f, 0.6f}, 0.03f, "the far wall is fog");
    ExpectNear(At(fog, 0.25f, 0.5f), {1, 0.5f, 0}, 0.03f, "the near crate keeps its colour");
  }
}

TEST(DesktopPicture, TheHallsMirrorShowsThePlayerInTheHallNotTheBackOfItsFrame) {
  // A step from the glass, facing it, once the scene has faded in; at the window's size the
  // on-screen controls keep to the corners.
  sd::DesktopSettings settings = GameSettings("Game", 100);
  settings.window.width = 1280;
  settings.window.height = 720;
  const sd::Scenario steps = sd::ParseScenario(
      R"({"steps": [{"frame": 5, "place": {"object": "Player", "position": [21, 2.02, 21.5], "rotation": [0, 0, 0]}}]})",
      "mirror.json", settings.run.step);
  const sd::ImageData view = Picture(settings, {}, steps);
  // The glass fills the middle of the view. Its camera, behind the hall's wall, sees through
  // the wall and the frame's back: the player's blue body in the middle, the hall's grey
  // floor beside it; the back of the frame, brown, is nowhere.
  const Rgb body = At(view, 0.5f, 0.62f), floor = At(view, 0.35f, 0.9f);
  EXPECT_GT(body.b, body.r + 0.1f) << "the player's body";
  EXPECT_NEAR(floor.r, floor.b, 0.06f) << "the hall's floor";
  EXPECT_GT(Brightness(floor), 0.2f) << "the hall's floor";
  int samples = 0, brown = 0;
  for (float x = 0.3f; x <= 0.7f; x += 0.02f)
    for (float y = 0.1f; y <= 0.95f; y += 0.05f, ++samples) {
      const Rgb c = At(view, x, y);
      if (c.r > c.b + 0.04f && c.r > c.g) ++brown;
    }
  EXPECT_LT(brown, samples / 20) << "samples of the frame's back";
}

TEST(DesktopPicture, AMirrorShowsWhatItsCameraSees) {
  const sd::ImageData mirror = Picture(Settings("Mirror", 2));
  // The ball lies behind the mirror: only the mirror camera's picture shows it.
  ExpectNear(At(mirror, 0.5f, 0.5f), {1, 0, 1}, 0.05f, "the ball in the mirror");
  // A surface naming a picture no camera draws keeps its own colour.
  const Rgb blank = At(mirror, 0.14f, 0.5f);
  EXPECT_GT(blank.r, blank.b + 0.2f);
  EXPECT_GT(blank.g, blank.b + 0.2f);
}

// The ball's width and height in pixels, by the white pixels of the middle row and column.
std::pair<int, int> BallSize(const sd::ImageData& image) {
  int width = 0, height = 0;
  for (int x = 0; x < image.width; ++x)
    if (Brightness(At(image, static_cast<float>(x) / static_cast<float>(image.width - 1), 0.5f)) > 0.5f) ++width;
  for (int y = 0; y < image.height; ++y)
    if (Brightness(At(image, 0.5f, static_cast<float>(y) / static_cast<float>(image.height - 1))) > 0.5f) ++height;
  return {width, height};
}

TEST(DesktopPicture, AResizedWindowKeepsTheProportions) {
  const auto [wideWidth, wideHeight] = BallSize(Picture(Settings("Ball", 2)));
  EXPECT_NEAR(wideWidth, wideHeight, 2);
  const sd::ImageData tall = Picture(Settings("Ball", 4), [](sd::DesktopRunner& runner) {
    runner.Step();
    runner.window().Resize(180, 320);
  });
  ASSERT_EQ(tall.width, 180);
  ASSERT_EQ(tall.height, 320);
  const auto [tallWidth, tallHeight] = BallSize(tall);
  EXPECT_NEAR(tallWidth, tallHeight, 2);
  // The lens is vertical: the same ball is as many pixels high as the window is tall.
  EXPECT_NEAR(tallHeight, wideHeight * 320.0 / 180.0, 3);
}

}  // namespace
}  // namespace desktoptest
