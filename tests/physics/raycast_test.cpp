/*
 * Casts single rays into the "rays" scene and checks which collider is reported, at what distance
 * and with which surface normal. A table covers shapes, layer masks and the trigger settings, with
 * a fresh scene for each row; the separate tests switch off, destroy or move objects between
 * casts, or pass unusable directions. The casts are static calls that take no scene, so a
 * PhysicsScene has to be built first and stay alive while they run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/physics/PhysicsTestScene.h"

namespace sd {
namespace {

using test::PhysicsScene;

struct RayCase {
  const char* what;
  Vec3 origin;
  Vec3 direction;
  float length;
  std::vector<const char*> layers;  // empty: every layer
  QueryTriggers triggers;
  const char* hits;  // nullptr: nothing
  float distance;
  Vec3 normal;
};

class RaycastTest : public ::testing::TestWithParam<RayCase> {};

TEST_P(RaycastTest, ReportsTheNearestCollider) {
  const RayCase& c = GetParam();
  PhysicsScene scene("rays");
  const LayerMask mask = c.layers.size() ? scene.Layers(c.layers) : LayerMask::Everything();
  RaycastHit hit;
  const bool found = Physics::Raycast(c.origin, c.direction, c.length, mask, c.triggers, &hit);
  if (!c.hits) {
    EXPECT_FALSE(found) << "hit " << (found ? hit.gameObject->name() : "");
    // The distance and normal of a miss row are fillers and are not compared.
    return;
  }
  // Stops here on a miss, because the lines below dereference the hit's object and collider.
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.gameObject->name(), c.hits);
  EXPECT_EQ(&hit.collider->gameObject(), hit.gameObject.get());
  EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
  // The distance counts world units along the unit direction, however long the given vector is:
  // {0, 0, 7} from the origin of its row still means 4.5 units to the wall.
  const Vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
  // The length of the difference puts one tolerance on the whole vector instead of one on each
  // axis.
  EXPECT_NEAR(glm::length(hit.point - expectedPoint), 0, 2e-3f);
  EXPECT_NEAR(glm::length(hit.normal - c.normal), 0, 2e-3f);
}

const Vec3 kAhead{0, 0, 1}, kDown{0, -1, 0}, kUp{0, 1, 0}, kBack{0, 0, -1};

// From {0, 1, 0} the pane is 1.9 ahead and the wall 4.5, so a ray of 4.4 stops 0.1 short of the
// wall. A ray that starts inside a collider passes it by: from z = 5 in the wall the next hit is
// the backstop, 2.5 further on at z = 7.5. The slab's surface lies at y = 0.5 from both sides (2 -
// 1.5 and 0.25 + 0.25), and its normal faces the side the ray came from.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(
        RayCase{"solid behind an ignored trigger", {0, 1, 0}, kAhead, 20, {}, QueryTriggers::Ignore, "Wall", 4.5f, kBack},
        RayCase{"a trigger in front hides the solid", {0, 1, 0}, kAhead, 20, {}, QueryTriggers::Collide, "Pane", 1.9f, kBack},
        RayCase{"the project's setting hits triggers", {0, 1, 0}, kAhead, 20, {}, QueryTriggers::UseGlobal, "Pane", 1.9f, kBack},
        RayCase{"an unnormalised direction", {0, 1, 0}, {0, 0, 7}, 20, {}, QueryTriggers::Ignore, "Wall", 4.5f, kBack},
        RayCase{"too short to reach", {0, 1, 0}, kAhead, 4.4f, {}, QueryTriggers::Ignore, nullptr, 0, {}},
        RayCase{"every layer meets the ghost", {-3, 1, 0}, kAhead, 20, {}, QueryTriggers::Ignore, "Ghost", 1.9f, kBack},
        RayCase{"a masked layer is skipped", {-3, 1, 0}, kAhead, 20, {"Default", "Interactables"}, QueryTriggers::Ignore, "Button", 3.5f, kBack},
        RayCase{"nothing on the mask's layers", {-3, 1, 0}, kAhead, 20, {"Default"}, QueryTriggers::Ignore, nullptr, 0, {}},
        RayCase{"starting inside a wall", {0, 1, 5}, kAhead, 20, {}, QueryTriggers::Ignore, "Backstop", 2.5f, kBack},
        RayCase{"starting inside a trigger zone", {6, 1, 0}, kAhead, 20, {}, QueryTriggers::Collide, "Ball", 3.5f, kBack},
        RayCase{"down onto the floor", {0, 1.6f, -3}, kDown, 1.7f, {"Ground"}, QueryTriggers::UseGlobal, "Floor", 1.6f, kUp},
        RayCase{"a capsule", {9, 1, 0}, kAhead, 20, {}, QueryTriggers::Ignore, "Post", 2.5f, kBack},
        RayCase{"starting inside a capsule", {9, 1.4f, 3}, kAhead, 20, {}, QueryTriggers::Ignore, nullptr, 0, {}},
        RayCase{"a scaled box with a centre", {12, 1, 0}, kAhead, 20, {}, QueryTriggers::Ignore, "Scaled", 3.5f, kBack},
        RayCase{"a mesh from above", {-6, 2, 0}, kDown, 5, {}, QueryTriggers::Ignore, "Slab", 1.5f, kUp},
        RayCase{"a mesh from below", {-6, 0.25f, 0}, kUp, 5, {}, QueryTriggers::Ignore, "Slab", 0.25f, kDown}),
    [](const ::testing::TestParamInfo<RayCase>& param) {
      // Test names allow only letters, digits and underscores, so "the project's setting" becomes
      // "the_project_s_setting". Two descriptions that differ only in punctuation would clash.
      std::string name;
      // The cast is needed because isalnum is undefined for negative char values.
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(Raycast, ProjectSettingCanSkipTriggers) {
  EngineConfig config = test::PhysicsConfig();
  // Has to be set before the scene is built, since the configuration goes in through the
  // constructor.
  config.project.queriesHitTriggers = false;
  PhysicsScene scene("rays", config);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, kAhead, 20, LayerMask::Everything(), QueryTriggers::UseGlobal, &hit));
  EXPECT_EQ(hit.gameObject->name(), "Wall");
  // The same ray with an explicit Collide still meets the pane, so the project's setting decides
  // only for UseGlobal.
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, kAhead, 20, LayerMask::Everything(), QueryTriggers::Collide, &hit));
  EXPECT_EQ(hit.gameObject->name(), "Pane");
}

TEST(Raycast, DefaultLayersLeaveOutIgnoreRaycast) {
  PhysicsScene scene("rays");
  // Compares all bits, so bits without a named layer have to be set as well.
  EXPECT_EQ(Physics::DefaultRaycastLayers().bits, ~scene.Layers({"IgnoreRaycast"}).bits);
}

TEST(Raycast, SwitchedOffOrDestroyedCollidersAreNotHit) {
  PhysicsScene scene("rays");
  GameObject& pane = scene.Get("Pane");
  // Pane, wall and backstop stand in one line and are taken away front to back, each in a
  // different way: component off, object destroyed, object inactive. No frame runs in between, so
  // each change has to show in the very next ray.
  pane.GetComponent<Collider>()->setEnabled(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, kAhead, 20, LayerMask::Everything(), QueryTriggers::Collide, &hit));
  EXPECT_EQ(hit.gameObject->name(), "Wall");
  scene.engine.Destroy(scene.Get("Wall"));  // takes effect at the end of the frame, but is gone for rays at once
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, kAhead, 20, LayerMask::Everything(), QueryTriggers::Collide, &hit));
  EXPECT_EQ(hit.gameObject->name(), "Backstop");
  scene.Get("Backstop").SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, kAhead, 20, LayerMask::Everything(), QueryTriggers::Collide, &hit));
  pane.GetComponent<Collider>()->setEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 1, 0}, kAhead, 20, LayerMask::Everything(), QueryTriggers::Collide, &hit));
  EXPECT_EQ(hit.gameObject->name(), "Pane");
}

TEST(Raycast, FollowsAMovedObjectFromTheNextFrame) {
  PhysicsScene scene("rays");
  scene.Get("Ball").transform().setPosition({6, 1, 8});
  // One frame carries the new transform over to the physics world. The ball's near surface is 0.5
  // before its centre, so z = 8 gives a distance of 7.5.
  scene.engine.Frame(0.02);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({6, 1, 0}, kAhead, 20, LayerMask::Everything(), QueryTriggers::Ignore, &hit));
  EXPECT_NEAR(hit.distance, 7.5f, 2e-3f);
}

TEST(Raycast, RefusesANonFiniteRay) {
  PhysicsScene scene("rays");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (Vec3 direction : {Vec3(nan, 0, 1), Vec3(0, inf, 0)}) {
    // Read anew for each direction, because the count keeps growing over the loop: each refused
    // ray adds exactly one error.
    const int errors = scene.engine.errorCount();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, direction, 20, LayerMask::Everything(), QueryTriggers::Collide, &hit));
    EXPECT_EQ(scene.engine.errorCount(), errors + 1);
  }
  // A zero vector is finite but has no direction, so it gives false too. Only that result is
  // checked here, not the error count, and the hit argument is left out.
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}, 20, LayerMask::Everything(), QueryTriggers::Collide));
}

}  // namespace
}  // namespace sd
