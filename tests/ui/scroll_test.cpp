// Dragging a scroll view moves its content within bounds, and is not a click on a tile.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/ui/UiScene.h"

namespace sd::test {
namespace {

using Kind = InputEvent::Kind;

// scroll.json: the view spans y 260 to 460 on the screen; its content is 600 tall,
// its top at the view's top, with a tile covering the view.
TEST(ScrollView, DragMovesTheContentWithinTheView) {
  struct Case {
    const char* name;
    float dragY;  // screen pixels, down is positive
    float contentY;
  };
  const std::vector<Case> cases = {
      {"up a little", -150, 150},
      {"up past the end stops at the content's bottom", -1000, 400},
      {"down past the start stops at the content's top", 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene s("scroll");
    s.Queue(TouchEvent(Kind::TouchDown, 0, {640, 400}));
    s.Frame();
    s.Queue(TouchEvent(Kind::TouchMove, 0, {640, 400 + c.dragY}));
    s.Queue(TouchEvent(Kind::TouchUp, 0, {640, 400 + c.dragY}));
    s.Frame();
    EXPECT_FLOAT_EQ(s.Object("Canvas/View/Content").GetComponent<RectTransform>()->anchoredPosition.y, c.contentY);
    EXPECT_TRUE(s.recorder().presses.empty());
  }
}

TEST(ScrollView, TapWithoutDragPressesTheTile) {
  UiScene s("scroll");
  s.Queue(TouchEvent(Kind::TouchDown, 0, {640, 400}));
  s.Queue(TouchEvent(Kind::TouchMove, 0, {642, 404}));  // within the drag threshold
  s.Queue(TouchEvent(Kind::TouchUp, 0, {642, 404}));
  s.Frame();
  EXPECT_EQ(s.recorder().presses, std::vector<std::string>{"Tile"});
  EXPECT_EQ(s.Object("Canvas/View/Content").GetComponent<RectTransform>()->anchoredPosition, Vec2(0, 0));
}

}  // namespace
}  // namespace sd::test
