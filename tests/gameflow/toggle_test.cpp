// List toggles: the first list shown, then the second hidden, with no state kept.
#include <gtest/gtest.h>

#include "game/Scripts/UI/UI_EnableDisableToggle.h"
#include "tests/gameflow/FlowRun.h"

namespace gameflowtest {
namespace {

TEST(UI_EnableDisableToggle, ShowsTheFirstListThenHidesTheSecond) {
  struct Case {
    const char* toggle;
    bool a, b, c, d;  // shown afterwards
  };
  const Case cases[] = {
      {"ShowBHideA", false, true, true, true},
      {"CInBoth", true, false, false, true},  // listed in both: hidden
      {"Empty", true, false, true, true},     // nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    FlowRun run("Toggles");
    run.Frames(1);
    auto& toggle = run.Get<UI_EnableDisableToggle>(std::string("Toggles/") + c.toggle);
    for (int press = 0; press < 2; ++press) {  // pressing again gives the same result
      toggle.ToggleObjects();
      EXPECT_EQ(run.Object("A").activeSelf(), c.a);
      EXPECT_EQ(run.Object("B").activeSelf(), c.b);
      EXPECT_EQ(run.Object("C").activeSelf(), c.c);
      EXPECT_EQ(run.Object("D").activeSelf(), c.d);
    }
  }
}

TEST(UI_EnableDisableToggle, AnEntryWithoutAnObjectStopsTheToggleThere) {
  FlowRun run("Toggles");
  run.Frames(1);
  run.Object("D").SetActive(false);
  EXPECT_THROW(run.Get<UI_EnableDisableToggle>("Toggles/GoneEntry").ToggleObjects(), sd::NullReferenceError);
  EXPECT_TRUE(run.Object("B").activeSelf());
  EXPECT_FALSE(run.Object("D").activeSelf());
}

}  // namespace
}  // namespace gameflowtest
