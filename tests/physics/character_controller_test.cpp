/*
 * Walks a capsule through the lanes of one course scene and checks where it ends up and whether it
 * stays grounded on floors, steps, stairs, ledges and slopes, against a wall and under beams. The
 * lanes lie side by side along x and most walks go along +z. Place puts the body at a spot and
 * settles it, Step plays one frame, and Walk repeats Step while recording position and contact.
 * Bodies at rest are expected kSkin above the surface, which is why that gap appears in most
 * heights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "tests/physics/PhysicsTestScene.h"

namespace sd {
namespace {

using test::PhysicsScene;

// With kSpeed this makes 0.025 m a frame, so 120 frames cover 3 m. The distances expected below
// follow from that.
constexpr float kDt = 1.0f / 60;
constexpr float kSkin = 0.02f;
constexpr float kSpeed = 1.5f;

// Moves the player as a first-person body does: the walk, then gravity with a constant
// push onto the ground while grounded.
class CharacterTest : public ::testing::Test {
 protected:
  // The declaration order matters: player is looked up in scene, and controller is taken from
  // player. GoogleTest builds a new fixture for each test, so changes to the capsule do not carry
  // over.
  PhysicsScene scene{"course"};
  GameObject& player = scene.Get("Player");
  CharacterController& controller = *player.GetComponent<CharacterController>();
  float fallSpeed = 0;

  // The controller is off while the transform is set, so the body is put there rather than moved
  // there, and it starts from the new place when switched on. The fall speed is cleared before the
  // settling step, or speed from an earlier fall would go into it.
  void Place(Vec3 position) {
    controller.setEnabled(false);
    player.transform().setPosition(position);
    controller.setEnabled(true);
    fallSpeed = 0;
    Step({0, 0, 0});  // settle: grounded from here on where there is ground
  }

  void Step(Vec3 velocity) {
    // Resets the fall speed on the ground, so it does not build up while walking. Gravity then
    // adds 0.1635, and the body is pushed down at about 2.16 m/s, or 0.036 m a frame. The contact
    // read here is the one left by the previous frame's downward move.
    if (controller.isGrounded() && fallSpeed < 0) fallSpeed = -2;
    controller.Move(velocity * kDt);
    fallSpeed += -9.81f * kDt;
    controller.Move({0, fallSpeed * kDt, 0});
  }

  struct Track {
    std::vector<Vec3> positions;
    std::vector<bool> grounded;
  };

  Track Walk(Vec3 velocity, int frames) {
    Track track;
    for (int i = 0; i < frames; ++i) {
      Step(velocity);
      track.positions.push_back(position());
      track.grounded.push_back(controller.isGrounded());
    }
    return track;
  }

  Vec3 position() const { return player.transform().position(); }
  // The lowest point of the capsule in the world. A height below twice the radius counts as a
  // ball. Standing, with height 1.8 and centre 0.9, it is at the object's own y; crouched, with
  // 0.8 and 1.2, it is 0.8 above it.
  float bottom() const { return position().y + controller.center.y - std::max(controller.height, 2 * controller.radius) / 2; }
};

int CountUngrounded(const std::vector<bool>& grounded) { return static_cast<int>(std::count(grounded.begin(), grounded.end(), false)); }

TEST_F(CharacterTest, WalksOnFlatGroundAtItsSpeed) {
  Place({0, kSkin, 0});
  const Track track = Walk({0, 0, kSpeed}, 120);
  EXPECT_EQ(CountUngrounded(track.grounded), 0);
  EXPECT_NEAR(position().z, 2 * kSpeed, 1e-3f);
  EXPECT_NEAR(position().x, 0, 1e-4f);
  for (const Vec3& p : track.positions) EXPECT_NEAR(p.y, kSkin, 2e-3f);
}

// The floor's surface is at 0.5, and 30 frames carry the body 0.75 m, from z -0.5 to 0.25.
TEST_F(CharacterTest, WalksOnAMeshFloor) {
  Place({34, 0.5f + kSkin, -0.5f});
  const Track track = Walk({0, 0, kSpeed}, 30);
  EXPECT_EQ(CountUngrounded(track.grounded), 0);
  EXPECT_NEAR(position().y, 0.5f + kSkin, 2e-3f);
  EXPECT_NEAR(position().z, 0.25f, 1e-3f);
}

// The wall's face is at x = 6, so with a radius of 0.4 the centre should stop at 5.58. The
// diagonal brings it there in about 33 frames, and the checks begin at 60, well after contact.
// From then on x must hold still while z keeps its full share of the speed.
TEST_F(CharacterTest, SlidesAlongAWallWithoutJitter) {
  Place({5, kSkin, 0});
  const Vec3 diagonal = glm::normalize(Vec3(1, 0, 1)) * kSpeed;
  const Track track = Walk(diagonal, 120);
  EXPECT_EQ(CountUngrounded(track.grounded), 0);
  const float against = 6 - controller.radius - kSkin;
  for (size_t i = 60; i < track.positions.size(); ++i) {
    EXPECT_NEAR(track.positions[i].x, against, 5e-3f) << "frame " << i;
    EXPECT_NEAR(track.positions[i].x, track.positions[i - 1].x, 1e-5f) << "frame " << i;
    EXPECT_NEAR(track.positions[i].z - track.positions[i - 1].z, diagonal.z * kDt, 1e-4f) << "frame " << i;
  }
}

// The lane is the x position to walk in, and top is the height of the step's surface above the
// floor.
struct StepCase {
  const char* what;
  float lane;
  float top;
  bool climbs;
};

class StepTest : public CharacterTest, public ::testing::WithParamInterface<StepCase> {};

// The offset itself, 0.3, is still climbed and 0.32 is not. A blocked body stops with its front at
// the step's face at z = 2, so its centre ends between 1.55 and 1.6.
TEST_P(StepTest, ClimbsOnlyStepsUpToTheStepOffset) {
  const StepCase& c = GetParam();
  Place({c.lane, kSkin, 0});
  const Track track = Walk({0, 0, kSpeed}, 120);  // 3 m: the step spans z 2 to 4
  EXPECT_EQ(CountUngrounded(track.grounded), 0);
  if (c.climbs) {
    EXPECT_NEAR(position().y, c.top + kSkin, 2e-3f);
    EXPECT_NEAR(position().z, 3, 1e-2f);
  } else {
    EXPECT_NEAR(position().y, kSkin, 2e-3f);
    EXPECT_LT(position().z, 2 - controller.radius);
    EXPECT_GT(position().z, 2 - controller.radius - 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, StepTest,
                         ::testing::Values(StepCase{"low", 10, 0.2f, true}, StepCase{"at_the_offset", 38, 0.3f, true},
                                           StepCase{"just_over_the_offset", -6, 0.32f, false},
                                           StepCase{"high", 14, 0.45f, false}),
                         [](const auto& param) { return std::string(param.param.what); });

struct CeilingCase {
  const char* what;
  bool crouched;
  float underside;  // height of the beam's underside above the floor
  bool passes;
};

class CeilingTest : public CharacterTest, public ::testing::WithParamInterface<CeilingCase> {};

// A beam across the lane at x = -10, z 2 to 2.5: the lift that climbs steps must not keep
// the body from walking under one that leaves less than the step offset above its head.
TEST_P(CeilingTest, WalksUnderABeamThatClearsTheCapsule) {
  const CeilingCase& c = GetParam();
  GameObject& beam = scene.engine.CreateObject("Beam");
  // The beam is 0.3 thick, so its centre lies 0.15 above the underside.
  beam.transform().setPosition({-10, c.underside + 0.15f, 2.25f});
  beam.transform().setLocalScale({2, 0.3f, 0.5f});
  beam.AddComponent<BoxCollider>();
  if (c.crouched) {  // as the crouch leaves it: the capsule spans 0.8 to 1.6 above the object
    controller.height = 0.8f;
    controller.center = {0, 1.2f, 0};
  }
  // The crouched capsule begins 0.8 above the object, so the object is placed that much lower.
  // Both postures then start with their bottom kSkin above the floor.
  Place({-10, kSkin - (c.crouched ? 0.8f : 0.0f), 0});
  const float top = bottom() + std::max(controller.height, 2 * controller.radius);
  // Guards the table of cases against a changed capsule. The top is at 1.82 standing and 0.82
  // crouched, so undersides of 1.85 and 0.86 just clear it, while 1.8 and 0.8 do not.
  ASSERT_EQ(c.underside > top, c.passes) << "the capsule's top is at " << top;

  const Track track = Walk({0, 0, kSpeed}, 120);  // 3 m
  EXPECT_EQ(CountUngrounded(track.grounded), 0);
  EXPECT_NEAR(bottom(), kSkin, 2e-3f);
  if (c.passes)
    EXPECT_NEAR(position().z, 3, 1e-2f);
  else
    EXPECT_LT(position().z, 2);  // the round top slips a little under the beam's edge
}

INSTANTIATE_TEST_SUITE_P(Ceilings, CeilingTest,
                         ::testing::Values(CeilingCase{"standing_at_the_head", false, 1.8f, false},
                                           CeilingCase{"standing_just_above", false, 1.85f, true},
                                           CeilingCase{"standing_a_lintel", false, 2.05f, true},
                                           CeilingCase{"standing_at_the_step_offset", false, 2.15f, true},
                                           CeilingCase{"standing_well_above", false, 2.6f, true},
                                           CeilingCase{"crouched_at_the_head", true, 0.8f, false},
                                           CeilingCase{"crouched_just_above", true, 0.86f, true},
                                           CeilingCase{"crouched_under_a_slab", true, 1.0f, true},
                                           CeilingCase{"crouched_well_above", true, 1.5f, true}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(CharacterTest, StaysGroundedWalkingDownAStair) {
  Place({18, 0.8f + kSkin, 1});
  const Track track = Walk({0, 0, kSpeed}, 120);  // 3 m: over three steps to the floor
  EXPECT_EQ(CountUngrounded(track.grounded), 0);
  // The descent may be uneven but must never go back up, apart from a tolerance of a tenth of a
  // millimetre.
  for (size_t i = 1; i < track.positions.size(); ++i) EXPECT_LE(track.positions[i].y, track.positions[i - 1].y + 1e-4f);
  EXPECT_NEAR(position().y, kSkin, 2e-3f);
  EXPECT_NEAR(position().z, 4, 1e-2f);
}

TEST_F(CharacterTest, WalksOffALedgeAndFalls) {
  Place({22, 1 + kSkin, 1});
  // 90 frames are 2.25 m, from z = 1 past the edge at z = 2, with enough frames left over to fall
  // the metre to the floor.
  const Track track = Walk({0, 0, kSpeed}, 90);
  const auto firstAir = std::find(track.grounded.begin(), track.grounded.end(), false);
  ASSERT_NE(firstAir, track.grounded.end());
  const size_t air = firstAir - track.grounded.begin();
  // It leaves the ledge once its round bottom has rolled over the edge, without snapping down.
  EXPECT_GT(track.positions[air].z, 2);
  EXPECT_LT(track.positions[air].z, 2 + controller.radius + 0.05f);
  EXPECT_GT(track.positions[air].y, 1 - controller.radius);
  // Then it falls faster and faster until it lands on the floor.
  EXPECT_LT(track.positions[air + 2].y - track.positions[air + 1].y, track.positions[air + 1].y - track.positions[air].y);
  EXPECT_TRUE(track.grounded.back());
  EXPECT_NEAR(position().y, kSkin, 2e-3f);
}

struct SlopeCase {
  const char* what;
  float lane;
  bool climbs;
};

class SlopeTest : public CharacterTest, public ::testing::WithParamInterface<SlopeCase> {};

// Unhindered, 180 frames would end at z = 5.5. On the steep slope the body must stop more than a
// metre short of that and hardly rise, even though it is pushed for the whole time.
TEST_P(SlopeTest, ClimbsOnlySlopesWithinTheLimit) {
  const SlopeCase& c = GetParam();
  Place({c.lane, kSkin, 1});
  Walk({0, 0, kSpeed}, 180);  // 4.5 m
  if (c.climbs) {
    EXPECT_GT(position().y, 0.5f);
    EXPECT_TRUE(controller.isGrounded());
  } else {
    EXPECT_LT(position().y, 0.1f);
    EXPECT_LT(position().z, 4.4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Slopes, SlopeTest,
                         ::testing::Values(SlopeCase{"gentle", 26, true}, SlopeCase{"steep", 30, false}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(CharacterTest, CrouchesAndStandsWithoutSinkingIntoTheFloor) {
  Place({0, kSkin, 0});
  // Crouched: the capsule spans 0.8 to 1.6 above the object, so the body sinks until it rests.
  controller.height = 0.8f;
  controller.center = {0, 1.2f, 0};
  Walk({0, 0, 0}, 60);
  EXPECT_NEAR(bottom(), kSkin, 2e-3f);
  EXPECT_NEAR(position().y, -0.8f + kSkin, 2e-3f);
  // Standing up over 15 frames grows the capsule into the floor; each move lifts it out.
  for (int i = 1; i <= 15; ++i) {
    // The height and the centre change together, so the capsule's bottom goes from 0.8 above the
    // object down to the object's own y, about 0.053 m a frame. Each step has to raise the object
    // by as much to keep the body out of the floor.
    const float t = i / 15.0f;
    controller.height = Lerp(0.8f, 1.8f, t);
    controller.center = {0, Lerp(1.2f, 0.9f, t), 0};
    Step({0, 0, 0});
    EXPECT_GT(bottom(), -1e-3f) << "frame " << i;
    EXPECT_TRUE(controller.isGrounded()) << "frame " << i;
  }
  EXPECT_NEAR(position().y, kSkin, 3e-3f);
}

// A height of 0.2 is less than twice the radius, so the body behaves as a ball 0.8 high. The field
// keeps the value it was given; the limit applies only where the shape is used.
TEST_F(CharacterTest, AHeightBelowTwiceTheRadiusIsClamped) {
  controller.height = 0.2f;
  controller.center = {0, 0.4f, 0};  // a ball of radius 0.4 touching the object's origin
  Place({0, kSkin, 0});
  Walk({0, 0, 0}, 30);
  EXPECT_NEAR(position().y, kSkin, 2e-3f);
  EXPECT_EQ(controller.height, 0.2f);
}

TEST_F(CharacterTest, SwitchedOffTheObjectMovesFreelyAndSwitchedOnItStartsThere) {
  const LayerMask players = scene.Layers({"Player"});
  controller.setEnabled(false);
  player.transform().setPosition({6.5f, 0, 5});  // inside the wall
  // The ray runs along z = 0 while the object is now at z = 5, so it could meet only a capsule
  // left behind.
  EXPECT_FALSE(Physics::Raycast({-3, 1, 0}, {1, 0, 0}, 10, players));
  controller.Move({0, 0, 1});
  // The comparison is exact: a switched-off controller ignores Move altogether, and nothing pushes
  // the object out of the wall.
  EXPECT_EQ(position(), Vec3(6.5f, 0, 5));

  player.transform().setPosition({0, kSkin, 10});
  controller.setEnabled(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-3, 1, 10}, {1, 0, 0}, 10, players, QueryTriggers::Ignore, &hit));
  EXPECT_EQ(hit.gameObject.get(), &player);
  // The ray starts 3 m from the body's axis and meets it 2.6 m on, at the radius itself. The skin
  // is not part of what a query hits.
  EXPECT_NEAR(hit.distance, 3 - controller.radius, 2e-3f);
  Walk({0, 0, kSpeed}, 10);
  EXPECT_NEAR(position().z, 10 + kSpeed * 10 * kDt, 1e-3f);
}

// No Move comes between switching on and reading, so switching on must itself look for the ground.
// The expected results alternate, so a value left from the case before would fail.
TEST_F(CharacterTest, SwitchedOnWhereItStandsOnTheGroundItIsGroundedBeforeItMoves) {
  struct Case {
    const char* where;
    Vec3 at;
    bool grounded;
  };
  for (const Case c : {Case{"resting on the floor", {0, kSkin, 3}, true}, Case{"a hand above it", {0, 0.1f, 3}, false},
                       Case{"resting on the low step", {10, 0.2f + kSkin, 3}, true}}) {
    controller.setEnabled(false);
    player.transform().setPosition(c.at);
    controller.setEnabled(true);
    EXPECT_EQ(controller.isGrounded(), c.grounded) << c.where;
  }
}

// A refused move reports one error each, changes neither position nor contact, and leaves the
// controller usable. One bad value is sideways and the other straight down, where gravity would
// act.
TEST_F(CharacterTest, RefusesANonFiniteMove) {
  Place({0, kSkin, 0});
  const Vec3 before = position();
  const int errors = scene.engine.errorCount();
  controller.Move({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  controller.Move({0, -std::numeric_limits<float>::infinity(), 0});
  EXPECT_EQ(scene.engine.errorCount(), errors + 2);
  EXPECT_EQ(position(), before);
  EXPECT_TRUE(controller.isGrounded());
}

}  // namespace
}  // namespace sd
