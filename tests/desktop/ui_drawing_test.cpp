// The UI over the 3D view, read back from the window's pictures: canvases in their order,
// sprites, colours, fills, canvas-group opacity, the fade overlay and the window's size, and
// the player's on-screen controls, which only touch input shows.
#include <gtest/gtest.h>

#include "engine/backend/desktop/UiRenderer.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// The colour of a pixel of the 320 x 180 picture.
Rgb Pixel(const sd::ImageData& image, int x, int y) {
  // At takes fractions of the picture, so the first pixel maps to 0 and the last to 1: x = 319 of
  // 320 gives 319 / 319. Width and height must be at least 2, or the divisor is zero.
  return At(image, static_cast<float>(x) / static_cast<float>(image.width - 1),
            static_cast<float>(y) / static_cast<float>(image.height - 1));
}

// The right and bottom edges are excluded, so (4, 4, 154, 44) covers 150 x 40 pixels. An empty
// rectangle gives 0.
int BrightPixels(const sd::ImageData& image, int left, int top, int right, int bottom) {
  int bright = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) bright += Brightness(Pixel(image, x, y)) > 0.5f;
  return bright;
}

TEST(DesktopUi, DrawsTheHeadsUpDisplayOverTheScene) {
  const sd::ImageData hud = Picture(Settings("Hud", 2));
  ASSERT_EQ(hud.width, 320);
  const Rgb crosshair = Pixel(hud, 160, 90);
  EXPECT_GT(crosshair.r, 0.8f) << "the crosshair is red, in the middle";
  EXPECT_LT(crosshair.g, 0.2f);
  // This point is 8 pixels left of and above the centre, still within the sprite's square, so a
  // dark result shows that its alpha is respected.
  EXPECT_LT(Brightness(Pixel(hud, 152, 82)), 0.05f) << "the sprite's transparent corner shows the sky";
  EXPECT_LT(Brightness(Pixel(hud, 160, 70)), 0.05f) << "nothing around the crosshair";

  EXPECT_GT(BrightPixels(hud, 4, 4, 154, 44), 50) << "the score label";
  // Only the last ten rows of the label's rectangle, 34 to 43, are counted here; text centred or
  // aligned to the bottom would leave bright pixels in them.
  EXPECT_EQ(BrightPixels(hud, 4, 34, 154, 44), 0) << "a 24-pixel label at the top of its rect";

  // Both samples lie on row 175, one on each side of the point where the fill stops.
  EXPECT_GT(Pixel(hud, 25, 175).g, 0.9f) << "the bar's filled half";
  EXPECT_LT(Brightness(Pixel(hud, 75, 175)), 0.05f) << "the bar's empty half";
  // White at half opacity over a nearly black sky comes out at about 0.5.
  EXPECT_NEAR(Brightness(Pixel(hud, 300, 90)), 0.5f, 0.03f) << "the white square at half opacity";
  // Blue alone would not be enough, since white is also high in blue; the low red rules that out.
  const Rgb corner = Pixel(hud, 310, 10);
  EXPECT_GT(corner.b, 0.9f) << "the canvas of higher order is on top";
  EXPECT_LT(corner.r, 0.1f);
}

TEST(DesktopUi, TheFadeOverlayCoversEverything) {
  const sd::ImageData faded = Picture(Settings("Hud", 2), [](sd::DesktopRunner& runner) {
    runner.engine().Find("Fade/Overlay")->SetActive(true);
  });
  // The whole picture is counted, so a single pixel brighter than 0.5 showing through the overlay
  // fails the test.
  EXPECT_EQ(BrightPixels(faded, 0, 0, faded.width, faded.height), 0);
}

TEST(DesktopUi, TheUiIsLaidOutOnTheWindowsSize) {
  const sd::ImageData tall = Picture(Settings("Hud", 4), [](sd::DesktopRunner& runner) {
    EXPECT_EQ(runner.engine().module<sd::UiModule>().screenSize(), sd::Vec2(320, 180));
    runner.Step();
    // A frame has already been drawn at the old size, and the new size is checked only after
    // another step, so the test covers a layout that has to change while running.
    runner.window().Resize(180, 320);
    runner.Step();
    EXPECT_EQ(runner.engine().module<sd::UiModule>().screenSize(), sd::Vec2(180, 320));
  });
  ASSERT_EQ(tall.width, 180);
  // (90, 160) is the centre of the 180 x 320 picture, and x = 170 is 10 pixels from its right
  // edge, just as x = 310 was in the 320-wide one.
  EXPECT_GT(Pixel(tall, 90, 160).r, 0.8f) << "the crosshair stays in the middle";
  EXPECT_GT(Pixel(tall, 170, 10).b, 0.9f) << "the corner follows the window's edge";
}

TEST(DesktopUi, TheTouchControlsAreDrawnOnlyWithPhoneInput) {
  struct Shot {
    sd::ImageData picture;
    Rgb joystick, sprint;
  };
  auto shoot = [](bool phone) {
    sd::DesktopSettings settings = GameSettings("PlayerTest", 10);
    settings.run.engine.phone = phone;
    settings.window.width = 1280;
    settings.window.height = 720;
    // The callback fills these in while Picture runs, so they may be read only once `shot` has
    // been built.
    sd::Vec2 joystick, sprint;  // fractions of the screen
    Shot shot{Picture(settings, [&](sd::DesktopRunner& runner) {
      const sd::UiModule& ui = runner.engine().module<sd::UiModule>();
      joystick = ui.RectOf(*runner.engine().Find("Player/HUD/Joystick/Handle")).center() / ui.screenSize();
      sprint = ui.RectOf(*runner.engine().Find("Player/HUD/SprintButton")).center() / ui.screenSize();
    }), {}, {}};
    shot.joystick = At(shot.picture, joystick.x, joystick.y);
    shot.sprint = At(shot.picture, sprint.x, sprint.y);
    return shot;
  };
  // The same points are sampled in both runs, so the desktop picture serves as the background
  // against which the controls must stand out.
  const Shot desktop = shoot(false), phone = shoot(true);
  EXPECT_GT(Brightness(phone.joystick), Brightness(desktop.joystick) + 0.2f) << "the joystick's handle";
  EXPECT_GT(phone.sprint.r, desktop.sprint.r + 0.1f) << "the sprint button";
}

}  // namespace
}  // namespace desktoptest
