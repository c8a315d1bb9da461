// Rect transforms resolve against the screen size; the draw list keeps canvas order,
// applies the groups' alpha and an image's fill.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiScene.h"

namespace sd::test {
namespace {

// The members initialise in the order they are declared, each from the ones before it: the run
// starts the engine, and the engine supplies the module and the canvas object. Reordering them
// would use a reference before it is bound.
struct Built {
  testsupport::SceneRun run;
  Engine& engine = run.StartEngine(UiConfig());
  UiModule& ui = engine.module<UiModule>();
  GameObject& canvas = engine.CreateObject("Canvas");
  Built() { canvas.AddComponent<Canvas>(); }

  // Anchors are fractions of the parent's rect with y up, and the size is added to the span
  // between them. The position then shifts the pivot.
  GameObject& Element(const char* name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    GameObject& o = engine.CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
  }
};

void ExpectRect(const ScreenRect& r, Vec2 min, Vec2 max) {
  EXPECT_FLOAT_EQ(r.min.x, min.x);
  EXPECT_FLOAT_EQ(r.min.y, min.y);
  EXPECT_FLOAT_EQ(r.max.x, max.x);
  EXPECT_FLOAT_EQ(r.max.y, max.y);
}

TEST(RectLayout, AnchorsResolveForEachScreenSize) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Vec2 min720, max720;    // on 1280 x 720, pixels from the top left
    Vec2 min1080, max1080;  // on 1920 x 1080
  };
  // The expected pixels have y down. For the stretched case on 1280 x 720 the height is 720 - 40 =
  // 680, centred from 20 to 700. For the raised one the pivot is 360 + 100 = 460 above the bottom,
  // which is 260 from the top, so a height of 60 covers 230 to 290.
  const std::vector<Case> cases = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {540, 310}, {740, 410}, {860, 490}, {1060, 590}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20}, {1270, 700}, {10, 20}, {1910, 1060}},
      {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {20, 20}, {100, 50}, {20, 650}, {120, 700}, {20, 1010}, {120, 1060}},
      {"bar across the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {0, 0}, {1280, 80}, {0, 0}, {1920, 80}},
      {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {1220, 10}, {1270, 60}, {1860, 10}, {1910, 60}},
      {"half the width, raised", {0, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 100}, {0, 60}, {0, 230}, {640, 290}, {0, 410}, {960, 470}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Built b;
    GameObject& e = b.Element("E", b.canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    ExpectRect(b.ui.RectOf(e), c.min720, c.max720);
    // The same element is asked again after the resize, so its rect has to follow the new screen
    // size and not an earlier answer.
    b.ui.SetScreenSize(1920, 1080);
    ExpectRect(b.ui.RectOf(e), c.min1080, c.max1080);
  }
}

TEST(RectLayout, ScaleGrowsAnElementAndItsChildrenAboutThePivot) {
  Built b;
  GameObject& panel = b.Element("Panel", b.canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 200});
  // Doubled about its centre (640, 360), the 400 x 200 panel covers 240 to 1040 by 160 to 560.
  // Lengths inside it double too: the inner element's offset of 10 becomes 20 pixels, and the 10 x
  // 10 corner is drawn 20 x 20.
  panel.transform().setLocalScale({2, 2, 1});
  GameObject& inner = b.Element("Inner", panel, {0, 0}, {1, 1}, {.5f, .5f}, {10, 0}, {0, 0});
  // An object without a rect passes its parent's on.
  GameObject& holder = b.engine.CreateObject("Holder", &inner);
  GameObject& corner = b.Element("Corner", holder, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
  ExpectRect(b.ui.RectOf(panel), {240, 160}, {1040, 560});
  ExpectRect(b.ui.RectOf(inner), {260, 160}, {1060, 560});
  ExpectRect(b.ui.RectOf(corner), {260, 540}, {280, 560});
  EXPECT_EQ(b.ui.PlacementOf(corner).scale, Vec2(2, 2));
}

// A scaled canvas is laid out for 1280 x 720 and scaled by a blend of the width's and the
// height's ratios; pointers find its elements where they are drawn.
TEST(CanvasScaling, ScalesTheLayoutTheLabelsAndTheHitsWithTheScreen) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  // The blend multiplies powers of the two ratios: width to the power of 1 - match, times height
  // to the power of match. For 2560 x 720 the ratios are 2 and 1, and a match of 0.5 gives the
  // root of 2, 1.4142, where a plain average would give 1.5. A match of 0 uses the width alone, 1
  // the height alone.
  const Case cases[] = {
      {{1280, 720}, 0.5f, 1},       {{1920, 1080}, 0.5f, 1.5f}, {{3840, 2160}, 0.5f, 3},
      {{800, 600}, 0.5f, 0.7217f},  // the root of 0.625 x 0.8333
      {{800, 600}, 0, 0.625f},      {{800, 600}, 1, 0.8333f},   {{2560, 720}, 0.5f, 1.4142f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " match " + std::to_string(c.match));
    Built b;
    auto& scaler = b.canvas.AddComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = c.match;
    b.ui.SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    // A 100 x 50 button 20 units in from the bottom right corner, with a label.
    GameObject& button = b.Element("Button", b.canvas, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {100, 50});
    button.AddComponent<Image>();
    GameObject& label = b.Element("Label", button, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    label.AddComponent<Text>().text = "OK";
    const ScreenRect r = b.ui.RectOf(button);
    const float s = c.scale;
    EXPECT_NEAR(r.max.x, c.screen.x - 20 * s, 0.01f);
    EXPECT_NEAR(r.max.y, c.screen.y - 20 * s, 0.01f);
    EXPECT_NEAR(r.size().x, 100 * s, 0.01f);
    EXPECT_NEAR(r.size().y, 50 * s, 0.01f);
    EXPECT_NEAR(b.ui.PlacementOf(label).scale.x, s, 1e-3f);
    std::vector<UiDrawItem> items;
    b.ui.CollectDrawList(items);
    // The button's image comes first and its child label second, which is why the label is read
    // from index 1 below.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items[1].textScale, s, 1e-3f) << "the label's size scales too";
    // The label covers the whole button, yet the hit belongs to the button. One pixel outside the
    // top left corner, nothing is hit.
    EXPECT_EQ(b.ui.HitTest(r.center()).target, &button);
    EXPECT_EQ(b.ui.HitTest(r.min - Vec2(1, 1)).target, nullptr);
  }
}

TEST(CanvasScaling, AnUnscaledCanvasIsInScreenPixels) {
  Built b;
  // An enabled scaler would enlarge this screen's layout by 1.5 and make the element 150 x 75.
  // Disabled, it leaves the 100 x 50 as screen pixels.
  b.canvas.AddComponent<CanvasScaler>().setEnabled(false);
  b.ui.SetScreenSize(1920, 1080);
  GameObject& e = b.Element("E", b.canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50});
  ExpectRect(b.ui.RectOf(e), {0, 1030}, {100, 1080});
}

TEST(RectLayout, ScreenSizeMustBePositive) {
  Built b;
  EXPECT_THROW(b.ui.SetScreenSize(0, 720), std::invalid_argument);
  // The refused size must leave the previous one in place, here the starting 1280 x 720.
  EXPECT_EQ(b.ui.screenSize(), Vec2(1280, 720));
}

TEST(DrawList, CanvasOrderGroupAlphaAndFill) {
  Built b;
  b.canvas.GetComponent<Canvas>()->sortingOrder = 3;
  // This canvas is created second but has the lower sorting order, so its image must still come
  // first in the list.
  GameObject& below = b.engine.CreateObject("Below");
  below.AddComponent<Canvas>().sortingOrder = 1;
  b.Element("Back", below, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}).AddComponent<Image>();
  GameObject& bar = b.Element("Bar", b.canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 20});
  bar.AddComponent<CanvasGroup>().alpha = 0.5f;
  auto& fill = bar.AddComponent<Image>();
  fill.color = {1, 0, 0, 0.8f};
  fill.fillMethod = FillMethod::Horizontal;
  fill.setFillAmount(0.25f);
  GameObject& level = b.Element("Level", bar, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
  auto& gauge = level.AddComponent<Image>();
  gauge.fillMethod = FillMethod::Vertical;
  gauge.setFillAmount(2);  // held at 1
  level.AddComponent<Text>().text = "50";

  std::vector<UiDrawItem> items;
  b.ui.CollectDrawList(items);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].image, below.Find("Back")->GetComponent<Image>());
  EXPECT_EQ(items[1].image, &fill);
  // The image's own alpha of 0.8 times the group's 0.5.
  EXPECT_FLOAT_EQ(items[1].color.a, 0.4f);
  // A quarter of the bar's 200 pixels is 50. The texture range is cut to 0.25 along with the rect,
  // so the image is cropped and not squeezed.
  ExpectRect(items[1].visibleRect, {0, 700}, {50, 720});
  EXPECT_FLOAT_EQ(items[1].uvMax.x, 0.25f);
  EXPECT_EQ(items[2].image, &gauge);
  EXPECT_FLOAT_EQ(items[2].color.a, 0.5f);  // the group's alpha reaches the children
  ExpectRect(items[2].visibleRect, {0, 700}, {200, 720});
  // The text shares its object with the gauge image and is drawn after it, on top.
  EXPECT_NE(items[3].text, nullptr);

  below.GetComponent<Canvas>()->setEnabled(false);
  // The vector still holds the four earlier items, so a count of 3 shows that collecting starts
  // the list afresh as well as skipping the disabled canvas.
  b.ui.CollectDrawList(items);
  EXPECT_EQ(items.size(), 3u);
}

TEST(Sprites, LoadTheirPixelsAndShareThem) {
  UiScene s("routing");
  const Sprite& sprite = s.Object("Front/Group/Ok").GetComponent<Image>()->sprite;
  EXPECT_EQ(sprite.asset(), "sprites/white.png");
  EXPECT_EQ(sprite.width(), 4);
  // Four bytes for each of the 4 x 4 pixels; index 3 is the first pixel's alpha, fully opaque.
  EXPECT_EQ(sprite.image()->rgba.size(), 4u * 4 * 4);
  EXPECT_EQ(sprite.image()->rgba[3], 255);
}

}  // namespace
}  // namespace sd::test
