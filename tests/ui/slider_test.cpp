// A slider's value stays in its range, and onValueChanged runs exactly when it changes.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "tests/ui/UiScene.h"

namespace sd::test {
namespace {

using Floats = std::vector<float>;

// slider.json: Canvas/Volume runs from -80 to 0; its saved value 5 is held at 0.
struct SliderScene : UiScene {
  SliderScene() : UiScene("slider") {}
  // The component pointer is dereferenced at once, so the scene must have a Slider on
  // Canvas/Volume.
  Slider& slider() { return *Object("Canvas/Volume").GetComponent<Slider>(); }
};

// The recorder is checked after a frame has run, so an event put off until then would be noticed
// too.
TEST(Slider, SavedValueOutsideTheRangeIsHeldWithoutAnEvent) {
  SliderScene s;
  EXPECT_EQ(s.slider().value(), 0);
  s.Frame();
  EXPECT_TRUE(s.recorder().values.empty());
}

// Each case starts from the held value 0. A value is clamped before it is compared with the
// current one: -200 becomes -80, which is no change if the slider is already there. The events
// carry the clamped value and are expected without running a frame.
TEST(Slider, SettingTheValueRunsTheEventOnlyOnChange) {
  struct Case {
    const char* name;
    std::vector<float> sets;
    float value;
    Floats events;
  };
  const std::vector<Case> cases = {
      {"a new value", {-20}, -20, {-20}},
      {"the value it has", {0}, 0, {}},
      {"the same new value twice", {-20, -20}, -20, {-20}},
      {"below the minimum", {-200}, -80, {-80}},
      {"below the minimum while at it", {-80, -200}, -80, {-80}},
      {"above the maximum while at it", {7}, 0, {}},
      {"back and forth", {-10, 0}, 0, {-10, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SliderScene s;
    for (float v : c.sets) s.slider().setValue(v);
    EXPECT_EQ(s.slider().value(), c.value);
    EXPECT_EQ(s.recorder().values, c.events);
  }
}

// Rounding also comes before the comparison, so -10.4 gives -10 with an event and -10.2 gives -10
// without one. Narrowing the range to -5..0 pushes -10 up to -5, and that counts as a change. A
// minimum above the maximum throws.
TEST(Slider, WholeNumbersRoundAndChangesOfRangeHoldTheValue) {
  SliderScene s;
  s.slider().setWholeNumbers(true);
  s.slider().setValue(-10.4f);
  EXPECT_EQ(s.slider().value(), -10);
  s.slider().setValue(-10.2f);  // rounds to the value it has
  EXPECT_EQ(s.recorder().values, (Floats{-10}));
  s.slider().SetRange(-5, 0);
  EXPECT_EQ(s.slider().value(), -5);
  EXPECT_EQ(s.recorder().values, (Floats{-10, -5}));
  EXPECT_THROW(s.slider().SetRange(1, 0), std::invalid_argument);
}

TEST(Slider, WithoutNotifySetsSilently) {
  SliderScene s;
  s.slider().SetValueWithoutNotify(-30);
  EXPECT_EQ(s.slider().value(), -30);
  EXPECT_TRUE(s.recorder().values.empty());
}

// The value follows the touch's share of the width: x 540 is 100 of 400 pixels, a quarter, so -80
// + 0.25 * 80 = -60; x 740 is three quarters, giving -20. The fill's right anchor is that same
// share, 0.75.
TEST(Slider, DraggingAcrossItSetsTheValueAndMovesTheFill) {
  SliderScene s;
  // The slider spans x 440 to 840 at the screen's centre line.
  s.Queue(TouchEvent(InputEvent::Kind::TouchDown, 1, {540, 360}));
  // Running a frame before the move shows that touching down alone already sets the value.
  s.Frame();
  EXPECT_EQ(s.slider().value(), -60);
  s.Queue(TouchEvent(InputEvent::Kind::TouchMove, 1, {740, 365}));
  s.Queue(TouchEvent(InputEvent::Kind::TouchUp, 1, {740, 365}));
  s.Frame();
  EXPECT_EQ(s.slider().value(), -20);
  EXPECT_EQ(s.recorder().values, (Floats{-60, -20}));
  EXPECT_FLOAT_EQ(s.Object("Canvas/Volume/Fill").GetComponent<RectTransform>()->anchorMax.x, 0.75f);
}

}  // namespace
}  // namespace sd::test
