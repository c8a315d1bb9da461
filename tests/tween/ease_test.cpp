/*
 * Plays each easing curve through a real tween and compares it with known values at a quarter, at
 * half and at the end. It then calls the curve function directly with progress outside 0 to 1, and
 * checks which ease a tween has when none is set. One table feeds both the tween test and the
 * direct one, so a new row is covered by both.
 */
#include <gtest/gtest.h>

#include "TweenTestEngine.h"
#include "engine/tween/Ease.h"

namespace sd::test {
namespace {

struct EaseCase {
  Ease ease;
  float quarter, half;
};

// The values a float tween from 0 to 1 over 1 s takes at a quarter and at half of its time.
const EaseCase kEases[] = {
    {Ease::Linear, 0.25f, 0.5f},         {Ease::InQuad, 0.0625f, 0.25f},     {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},     {Ease::InOutSine, 0.1464466f, 0.5f},
};

class EaseThroughTween : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseThroughTween, StartsAtTheStartPassesTheCurveAndEndsAtTheEnd) {
  const EaseCase c = GetParam();
  float value = 0;
  FloatTo(value, 1, 1).SetEase(c.ease);
  EXPECT_EQ(value, 0) << "nothing moves before the frame's late update";
  Step(2);
  EXPECT_NEAR(value, c.quarter, 1e-5f);
  Step(2);
  EXPECT_NEAR(value, c.half, 1e-5f);
  // Eight steps of 0.125 s complete the second. The end is compared exactly, and four more steps
  // show that the value stays there.
  Step(4);
  EXPECT_EQ(value, 1);
  Step(4);
  EXPECT_EQ(value, 1);
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseThroughTween, ::testing::ValuesIn(kEases),
                         [](const auto& p) { return EnumName(p.param.ease); });

TEST(Ease, ClampsProgressOutsideZeroToOne) {
  for (const EaseCase& c : kEases) {
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0) << EnumName(c.ease);
    EXPECT_NEAR(EaseValue(c.ease, 1.5f), 1, 1e-6f) << EnumName(c.ease);
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  float value = 0;
  FloatTo(value, 1, 1);
  Step(4);
  EXPECT_NEAR(value, 0.75f, 1e-5f);
}

}  // namespace
}  // namespace sd::test
