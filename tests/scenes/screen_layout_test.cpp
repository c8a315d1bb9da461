// The game's menus and in-game screens laid out on the usual window sizes: the canvases
// scale from 1280 x 720, so at every size each label is on the screen with room for a line
// of its text, no two controls overlap, and the full-screen panels cover the whole window.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/Scripts/Managers/CrossPromotionManager.h"
#include "tests/support/SceneRun.h"

namespace scenetest {
namespace {

// A view of a scene: how the game gets there, and the panels that must cover the window in it.
struct View {
  std::string scene, name;
  // Called once the scene has run a few frames; the frames that follow let whatever it opened
  // settle before anything is measured.
  std::function<void(testsupport::SceneRun&)> open;
  std::vector<std::string> fullScreenPanels;
};

// 800 x 600 is the only 4:3 size; the others share the 16:9 shape of 1280 x 720, so it alone tests
// a change of proportions and not just of scale.
const sd::Vec2 kScreens[] = {{800, 600}, {1280, 720}, {1920, 1080}, {3840, 2160}};

// The comparisons are strict, so rectangles that only share an edge do not overlap: with one
// spanning x 0 to 100 and the other 100 to 200, the test 100 < 100 fails.
bool Overlap(const sd::ScreenRect& a, const sd::ScreenRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A disabled handler does not count, so an object whose handlers are all switched off may lie
// under or over a real control.
bool IsControl(const sd::GameObject& object) {
  for (auto& c : object.components())
    if (dynamic_cast<const sd::PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The walk begins at the parent, so an object is not below itself.
bool IsBelow(const sd::GameObject* object, const sd::GameObject* ancestor) {
  for (const sd::GameObject* o = object->parent(); o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

std::string Describe(const sd::ScreenRect& r) {
  return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ")-(" + std::to_string(r.max.x) + ", " +
         std::to_string(r.max.y) + ")";
}

void CheckLayout(const sd::Engine& engine, sd::Vec2 screen) {
  std::vector<sd::UiElement> elements;
  sd::CollectElements(engine, screen, false, elements);
  // A hundredth of a pixel absorbs the float rounding that scaling a canvas brings.
  const float tolerance = 0.01f;
  // Holds pointers into elements, which therefore must not grow or be reordered after this point.
  std::vector<const sd::UiElement*> controls;
  for (const sd::UiElement& e : elements) {
    if (e.text) {
      const sd::ScreenRect& r = e.rect;
      EXPECT_TRUE(r.min.x >= -tolerance && r.min.y >= -tolerance && r.max.x <= screen.x + tolerance &&
                  r.max.y <= screen.y + tolerance)
          << e.object->path() << " is cut by the window's edge: " << Describe(r);
      // The needed height is the font size in window pixels: size 40 at a text scale of 0.5 needs
      // 20.
      EXPECT_GE(r.size().y + tolerance, static_cast<float>(e.text->fontSize) * e.textScale)
          << e.object->path() << " has no room for a line of its text";
    }
    if (e.image && IsControl(*e.object)) controls.push_back(&e);
  }
  // Starting j after i compares each pair once and never a control with itself.
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const sd::UiElement &a = *controls[i], &b = *controls[j];
      if (IsBelow(a.object, b.object) || IsBelow(b.object, a.object)) continue;  // a tile in its scroll view
      EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.object->path() << " " << Describe(a.rect) << " overlaps "
                                            << b.object->path() << " " << Describe(b.rect);
    }
}

using ScreenLayoutTest = testsupport::RunTest;

TEST_F(ScreenLayoutTest, EveryViewFitsEveryWindowSize) {
  auto none = [](testsupport::SceneRun&) {};
  // The debug menu names no panel to cover the window, so only its labels and controls are
  // checked.
  const View views[] = {
      {"Menu", "main menu", none, {"Canvas_Menu/Background", "FadeManager/FadeNoir"}},
      {"Menu", "how to play", [](testsupport::SceneRun& run) { run.Tap("Canvas_Menu/MainMenu/Button_HowToPlay"); },
       {"Canvas_Menu/Background"}},
      {"Menu", "more games", [](testsupport::SceneRun&) { CrossPromotionManager::instance->OnClickButton_OpenCrossPromotionWindow(); },
       {"Canvas_Menu/Background"}},
      {"Game", "playing", none, {"FadeManager/FadeNoir"}},
      {"Game", "paused", [](testsupport::SceneRun& run) { run.Object("Canvas_Pause/PauseMenu").SetActive(true); },
       {"Canvas_Pause/PauseMenu"}},
      {"Game", "debug menu", [](testsupport::SceneRun& run) { run.Object("Canvas_Debug/DebugMenu").SetActive(true); }, {}},
      {"Game", "end screen",
       [](testsupport::SceneRun& run) {
         // The end screen is put together by switching objects on and off, with no run played to
         // its end. A change in how the game reaches that screen has to be repeated here.
         run.Object("Player/HUD").SetActive(false);
         run.Object("Canvas_EndGame").SetActive(true);
         run.Object("Canvas_EndGame/EndGame_Buttons").SetActive(true);
         CrossPromotionManager::instance->SetButtonMoreGames_EndGame_IsShowing(true);
       },
       {"Canvas_EndGame/Background"}},
  };
  for (const View& view : views) {
    // Each view loads its scene again, so what an earlier view opened or hid does not carry over.
    Start(testsupport::Settings(view.scene));
    Frames(3);
    view.open(*this);
    Frames(30);  // tweens in and settles
    sd::UiModule& ui = engine().module<sd::UiModule>();
    for (sd::Vec2 screen : kScreens) {
      SCOPED_TRACE(view.scene + ", " + view.name + ", " + std::to_string(static_cast<int>(screen.x)) + "x" +
                   std::to_string(static_cast<int>(screen.y)));
      // Only the window size changes between rounds; no frame runs, so the same settled scene is
      // measured at all four sizes. RectOf takes no size of its own, hence this call must come
      // before it.
      ui.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      CheckLayout(engine(), screen);
      for (const std::string& panel : view.fullScreenPanels) {
        const sd::ScreenRect r = ui.RectOf(Object(panel));
        // All four edges are compared, so a panel that sticks out of the window fails just like
        // one that falls short.
        EXPECT_NEAR(r.min.x, 0, 0.01f) << panel;
        EXPECT_NEAR(r.min.y, 0, 0.01f) << panel;
        EXPECT_NEAR(r.max.x, screen.x, 0.01f) << panel;
        EXPECT_NEAR(r.max.y, screen.y, 0.01f) << panel;
      }
    }
  }
}

}  // namespace
}  // namespace scenetest
