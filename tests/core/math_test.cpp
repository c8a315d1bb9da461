/*
 * Checks the engine's rotation helpers and seeded random ranges against values written out by
 * hand. Rotations are tested both by converting Euler angles to a quaternion and back and by
 * turning the forward vector, so a wrong sign or axis order shows up as well as a failed round
 * trip.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace {

// Angles are compared as plain numbers without wrapping, so 359.9999 does not match 0.
void ExpectNear(sd::Vec3 a, sd::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << "x";
  EXPECT_NEAR(a.y, b.y, 1e-3) << "y";
  EXPECT_NEAR(a.z, b.z, 1e-3) << "z";
}

TEST(Euler, RoundTripReadsBackInZeroTo360) {
  struct Case {
    sd::Vec3 in, out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-60, 0, 0}, {300, 0, 0}},  // looking up reads back as 300
      {{0, -90, 0}, {0, 270, 0}},
      {{45, 180, 5}, {45, 180, 5}},
      {{0, 0, -0.2f}, {0, 0, 359.8f}},
      {{89, 10, 0}, {89, 10, 0}},
  };
  for (const Case& c : cases) ExpectNear(sd::QuatToEuler(sd::EulerToQuat(c.in)), c.out);
}

TEST(Euler, WorldConvention) {
  // Positive yaw turns right, positive pitch tilts down.
  ExpectNear(sd::EulerToQuat({0, 90, 0}) * sd::kForward, {1, 0, 0});
  ExpectNear(sd::EulerToQuat({90, 0, 0}) * sd::kForward, {0, -1, 0});
  // z, then x, then y: a rolled and pitched view still yaws about world up.
  ExpectNear(sd::EulerToQuat({30, 90, 0}) * sd::kForward, sd::EulerToQuat({0, 90, 0}) * (sd::EulerToQuat({30, 0, 0}) * sd::kForward));
}

TEST(Euler, StraightDownKeepsItsYaw) {
  // At pitch 90, yaw and roll turn about the same line, so many pairs describe this rotation; the
  // expected answer puts all 40 degrees into yaw.
  ExpectNear(sd::QuatToEuler(sd::EulerToQuat({90, 40, 0})), {90, 40, 0});
}

TEST(RandomNumbers, RangesStayInBoundsAndRepeatForASeed) {
  sd::Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int n = a.Range(0, 3);
    EXPECT_EQ(n, b.Range(0, 3));
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 3);
    const float f = a.Range(-0.3f, -0.1f);
    // The discarded draw keeps b level with a, so that the next integers can be compared.
    b.Range(-0.3f, -0.1f);
    EXPECT_GE(f, -0.3f);
    EXPECT_LE(f, -0.1f);
  }
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its minimum";
}

TEST(LookRotation, PointsForwardAlongTheDirection) {
  // Straight up and down are parallel to the world's up axis, and {1, 2, 3} is not of unit length.
  const sd::Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {0, 1, 0}, {0, -1, 0}};
  for (sd::Vec3 d : dirs) {
    const sd::Vec3 forward = sd::LookRotation(d) * sd::kForward;
    EXPECT_NEAR(glm::length(forward - glm::normalize(d)), 0, 1e-5f) << d.x << "," << d.y << "," << d.z;
  }
  EXPECT_NEAR(sd::QuatToEuler(sd::LookRotation({1, 0, 0})).y, 90, 1e-3f) << "yaw positive turns right";
}

}  // namespace
