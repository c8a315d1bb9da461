// A shortcut key presses a shown button as a click at its centre would, once per press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "tests/ui/UiScene.h"

namespace sd::test {
namespace {

struct ShortcutScene : UiScene {
  ShortcutScene() : UiScene("shortcut") {}
  // Clearing the recorder first makes the returned list cover this key press alone, even when one
  // scene is used for several presses. Down and up share one frame.
  std::vector<std::string> Press(const std::string& key) {
    recorder().presses.clear();
    Queue({InputEvent::Kind::KeyDown, key, {0, 0}, 0});
    Queue({InputEvent::Kind::KeyUp, key, {0, 0}, 0});
    Frame();
    return recorder().presses;
  }
};

using Presses = std::vector<std::string>;

// The steps build on one scene: hiding Pause hands Escape to Close, hiding Close leaves it without
// a taker, and showing Continue gives it one again. Reordering them changes the expected results.
TEST(ShortcutKey, PressesOneReachableButtonAPress) {
  ShortcutScene s;
  // Pause and Close both carry Escape and both are reachable: the first one only.
  EXPECT_EQ(s.Press("Escape"), Presses{"Pause"});
  s.Object("Canvas/Pause").SetActive(false);
  EXPECT_EQ(s.Press("Escape"), Presses{"Close"});
  s.Object("Canvas/Close").SetActive(false);
  EXPECT_EQ(s.Press("Escape"), Presses{}) << "a hidden button has no shortcut";
  s.Object("Canvas/Continue").SetActive(true);
  EXPECT_EQ(s.Press("escape"), Presses{"Continue"}) << "key names match in any case";
  EXPECT_EQ(s.Press("Return"), Presses{});
}

// Pause and Close both answer to Escape, so the cases that change the buttons change both;
// otherwise the one left alone could still be pressed. The lambdas capture nothing, which lets
// them convert to the plain function pointer in Case.
TEST(ShortcutKey, DoesNothingWhereAClickCouldNotReachTheButton) {
  struct Case {
    const char* name;
    void (*block)(ShortcutScene&);
  } cases[] = {
      {"under a popup", [](ShortcutScene& s) { s.Object("Canvas/Popup").SetActive(true); }},
      {"not interactable", [](ShortcutScene& s) {
         s.Object("Canvas/Pause").GetComponent<Button>()->interactable = false;
         s.Object("Canvas/Close").GetComponent<Button>()->interactable = false;
       }},
      {"switched off", [](ShortcutScene& s) {
         s.Object("Canvas/Pause").GetComponent<Button>()->setEnabled(false);
         s.Object("Canvas/Close").GetComponent<Button>()->setEnabled(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each block starts from an unchanged scene, so one case cannot hide the effect of the next.
    ShortcutScene s;
    c.block(s);
    EXPECT_EQ(s.Press("Escape"), Presses{});
  }
}

}  // namespace
}  // namespace sd::test
