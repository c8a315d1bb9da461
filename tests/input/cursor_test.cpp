/*
 * Checks the cursor from three sides: what game code set through Cursor, what the input module
 * applies while a menu frees it, and whether mouse motion reaches the view axes. Every test builds
 * its own engine before touching the cursor, so the settings start from the default, free and
 * shown. A shown FreeCursorWhileShown changes the applied state and leaves the set one alone.
 */
#include <gtest/gtest.h>


#include "engine/input/Cursor.h"
#include "engine/input/FreeCursorWhileShown.h"
#include "engine/input/Input.h"
#include "tests/input/InputTestEngine.h"

namespace sd {
namespace {

TEST(Cursor, StartsFreeAndShownAndKeepsWhatCodeSets) {
  test::InputTestEngine t;
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
  EXPECT_TRUE(Cursor::visible());
  Cursor::SetLockState(CursorLockMode::Locked);
  Cursor::SetVisible(false);
  t.Frame();
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
  EXPECT_FALSE(Cursor::visible());
  EXPECT_EQ(t.input.cursor(), (CursorState{CursorLockMode::Locked, false}));
}

TEST(Cursor, EachChangeIsTracedOnce) {
  test::InputTestEngine t;
  Cursor::SetLockState(CursorLockMode::Confined);
  Cursor::SetLockState(CursorLockMode::Confined);
  Cursor::SetVisible(true);  // already shown
  Cursor::SetVisible(false);
  const std::string lines = t.run.TraceText();
  // Counts every newline in the trace, not just cursor lines, which works because nothing else is
  // traced before a first frame. Of the four calls two change something: None to Confined, then
  // shown to hidden.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
  EXPECT_NE(lines.find("\"event\":\"cursor\",\"lock\":\"Confined\",\"visible\":true"), std::string::npos) << lines;
  EXPECT_NE(lines.find("\"lock\":\"Confined\",\"visible\":false"), std::string::npos) << lines;
}

// Two menus that free the cursor, one opened over the other and closed in either order.
TEST(Cursor, MenusShownFreeTheAppliedCursorUntilTheLastIsHidden) {
  for (bool editor : {false, true}) {
    SCOPED_TRACE(editor ? "editor" : "desktop");
    EngineConfig config = test::InputTestConfig();
    config.editor = editor;
    test::InputTestEngine t(config);
    const CursorState captured{CursorLockMode::Locked, false};
    // The editor frees the cursor fully, while the desktop still confines it to the window; both
    // show it.
    const CursorState free{editor ? CursorLockMode::None : CursorLockMode::Confined, true};
    Cursor::SetLockState(CursorLockMode::Locked);
    Cursor::SetVisible(false);
    GameObject& pause = t.engine.CreateObject("Pause");
    GameObject& options = t.engine.CreateObject("Options");
    pause.AddComponent<FreeCursorWhileShown>();
    options.AddComponent<FreeCursorWhileShown>();
    options.SetActive(false);
    t.Frame();
    EXPECT_EQ(t.input.appliedCursor(), free);
    // Shown before the pause menu hides, so at least one menu is up throughout. The applied cursor
    // is read with no frame between, so showing and hiding must take effect at once.
    options.SetActive(true);
    pause.SetActive(false);  // the options open from the pause menu, which hides
    EXPECT_EQ(t.input.appliedCursor(), free);
    options.SetActive(false);
    EXPECT_EQ(t.input.appliedCursor(), captured);
    // What game code set is untouched throughout, and holds again.
    EXPECT_EQ(t.input.cursor(), captured);
    pause.SetActive(true);
    // Destroyed while still shown, with no SetActive(false) first, so the destruction itself has
    // to release the menu's hold on the cursor.
    t.engine.Destroy(pause);
    t.Frame();
    EXPECT_EQ(t.input.appliedCursor(), captured) << "a menu destroyed with its scene gives the cursor back";
  }
}

TEST(Cursor, TheMouseMovesTheViewOnlyWhileTheCursorIsLocked) {
  struct Case {
    const char* name;
    CursorLockMode lock;
    bool menuShown;
    bool moves;
  } cases[] = {{"locked", CursorLockMode::Locked, false, true},
               {"free", CursorLockMode::None, false, false},
               {"confined", CursorLockMode::Confined, false, false},
               {"locked under a menu", CursorLockMode::Locked, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::InputTestEngine t;
    Cursor::SetLockState(c.lock);
    // The lock state stays Locked here; the axes follow the applied cursor, which the menu has
    // freed.
    if (c.menuShown) t.engine.CreateObject("Menu").AddComponent<FreeCursorWhileShown>();
    t.Push(InputEvent::Kind::MouseMove, "", {10, 10});
    t.Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X") > 0, c.moves);
    EXPECT_EQ(Input::GetAxis("Mouse Y") > 0, c.moves);
    if (!c.moves) {
      EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    }
  }
}

}  // namespace
}  // namespace sd
