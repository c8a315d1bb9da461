// The pause button, its canvas, the panel and the in-game interface's group, as the four
// panel operations leave them.
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "game/Scripts/Managers/PauseManager.h"
#include "tests/gameflow/FlowFixture.h"

namespace gameflowtest {
namespace {

// The members are filled by position, in Now() and in every expected value below, so reordering
// them would silently swap what is compared.
struct Shown {
  bool canvas, button, menu;
  float alpha;
  bool interactable;
};

class PauseManagerTest : public FlowTest {
 protected:
  // Reads each object's own active flag, not whether it can be seen through its parents. That is
  // how CloseAfterHide can expect the button on while the canvas above it is off.
  Shown Now() {
    auto& group = Get<sd::CanvasGroup>("InGameUI");
    return {Object("CanvasPause").activeSelf(), Object("CanvasPause/Button_Pause").activeSelf(),
            Object("CanvasPause/PauseMenu").activeSelf(), group.alpha, group.interactable};
  }
};

TEST_F(PauseManagerTest, StartHidesTheButtonAndPanelTheSceneSavedVisible) {
  Start("Pause");
  // Created, not started: the scene's own visibility.
  EXPECT_TRUE(Object("CanvasPause/Button_Pause").activeSelf());
  // The instance is already set before the first frame has run. The comparison is by address, so
  // it has to be this scene's own component.
  EXPECT_EQ(PauseManager::instance.raw(), &Get<PauseManager>("PauseManager"));
  // Hiding the button and the panel happens within this frame; the button was still active just
  // above.
  Frame();
  const Shown s = Now();
  EXPECT_TRUE(s.canvas);
  EXPECT_FALSE(s.button);
  EXPECT_FALSE(s.menu);
  EXPECT_EQ(s.alpha, 1.0f);
  EXPECT_TRUE(s.interactable);
}

// These wrappers give all the operations one signature, so that a Case can list them as plain
// function pointers, the one with a bool argument included.
void Show(PauseManager& p) { p.SetButtonPauseIsShowing(true); }
void Hide(PauseManager& p) { p.SetButtonPauseIsShowing(false); }
void Open(PauseManager& p) { p.OpenPauseMenu(); }
void Close(PauseManager& p) { p.ClosePauseMenu(); }
void Force(PauseManager& p) { p.ForceDisablePause(); }

struct Case {
  const char* name;
  std::vector<void (*)(PauseManager&)> ops;
  Shown expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// It makes a failing case print its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PauseOperations : public PauseManagerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PauseOperations, LeaveTheScreenAsExpected) {
  Start("Pause");
  // Lets the start-up hiding happen first, so that each case begins from the hidden button and
  // panel and not from the visibility saved in the scene.
  Frame();
  // The operations run back to back with no frame between or after them, so their effect has to be
  // immediate to pass.
  for (auto op : GetParam().ops) op(Get<PauseManager>("PauseManager"));
  const Shown s = Now(), e = GetParam().expected;
  EXPECT_EQ(s.canvas, e.canvas);
  EXPECT_EQ(s.button, e.button);
  EXPECT_EQ(s.menu, e.menu);
  EXPECT_EQ(s.alpha, e.alpha);
  EXPECT_EQ(s.interactable, e.interactable);
}

// The expected values read canvas, button, menu, alpha, interactable. After Show and Open, {true,
// false, true, 0, false} means the canvas stays on, the panel has replaced the button, and the
// in-game interface is transparent and takes no input.
INSTANTIATE_TEST_SUITE_P(
    Panel, PauseOperations,
    ::testing::Values(
        Case{"ShowButton", {Show}, {true, true, false, 1, true}},
        Case{"HideButtonAndCanvas", {Show, Hide}, {false, false, false, 1, true}},
        Case{"Open", {Show, Open}, {true, false, true, 0, false}},
        Case{"OpenTwiceAsOnce", {Show, Open, Open}, {true, false, true, 0, false}},
        Case{"OpenThenClose", {Show, Open, Close}, {true, true, false, 1, true}},
        Case{"CloseTwiceAsOnce", {Show, Open, Close, Close}, {true, true, false, 1, true}},
        // Hiding the button leaves the panel and the interface's group as they were.
        Case{"HideWhilePaused", {Show, Open, Hide}, {false, false, true, 0, false}},
        // Forcing leaves the canvas and the interface's group untouched.
        Case{"ForceWhilePaused", {Show, Open, Force}, {true, false, false, 0, false}},
        // Closing shows the button again but not its canvas.
        Case{"CloseAfterHide", {Show, Hide, Close}, {false, true, false, 1, true}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PauseManagerTest, AReplayedSceneTakesOverTheInstance) {
  Start("Pause");
  Frame();
  // A copy, because the replay overwrites the static instance. The copy still refers to the first
  // scene's manager and can tell that it is gone.
  const sd::Ref<PauseManager> first = PauseManager::instance;
  engine().LoadScene("Pause");
  Frame();
  EXPECT_FALSE(first.alive());
  EXPECT_EQ(PauseManager::instance.raw(), &Get<PauseManager>("PauseManager"));
}

}  // namespace
}  // namespace gameflowtest
