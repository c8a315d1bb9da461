/*
 * Punches an object's scale and follows its x while the punch runs, then checks that the exact
 * starting scale comes back. The two parameter sets differ in elasticity: with 1 the scale also
 * dips below its start, with 0 it stays at or above it. The offset function is checked separately
 * for being 0 at both ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenTestEngine.h"

namespace sd::test {
namespace {

struct PunchCase {
  float elasticity;
  bool swingsPastTheStart;
};

class PunchScaleTest : public TweenTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchScaleTest, SwingsAndEndsAtItsStart) {
  GameObject& link = engine_.CreateObject("PrivacyPolicyURL");
  link.transform().setLocalScale({1, 2, 1});
  Tween punch = PunchScale(link.transform(), {0.1f, 0.1f, 0.1f}, 0.1f, 10, GetParam().elasticity);
  float highest = 1, lowest = 1;
  // Small frames catch the peaks of the swing. They stop short of the 0.1 s duration, so the punch
  // is still active until the 0.1 s frame below carries it past its end.
  for (int i = 0; i < 48; ++i) {  // 0.09375 s
    engine_.Frame(1.0 / 512);
    highest = std::max(highest, link.transform().localScale().x);
    lowest = std::min(lowest, link.transform().localScale().x);
  }
  EXPECT_GT(highest, 1.05f);
  EXPECT_LE(highest, 1.1f);
  if (GetParam().swingsPastTheStart)
    EXPECT_LT(lowest, 0.97f);
  else
    EXPECT_GE(lowest, 1.0f);
  EXPECT_TRUE(punch.active());
  engine_.Frame(0.1);
  EXPECT_EQ(link.transform().localScale(), Vec3(1, 2, 1));
  EXPECT_FALSE(punch.active());
}

INSTANTIATE_TEST_SUITE_P(Elasticity, PunchScaleTest,
                         ::testing::Values(PunchCase{1, true}, PunchCase{0, false}),
                         [](const auto& p) { return p.param.swingsPastTheStart ? "Elastic" : "Stiff"; });

TEST(PunchOffset, IsZeroAtBothEnds) {
  for (int vibrato : {1, 3, 10}) {
    EXPECT_EQ(PunchOffset(0, vibrato, 1), 0);
    EXPECT_EQ(PunchOffset(1, vibrato, 1), 0);
  }
}

}  // namespace
}  // namespace sd::test
