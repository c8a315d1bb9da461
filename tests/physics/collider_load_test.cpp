/*
 * Loads physics scenes with deliberate mistakes and checks how the engine turns them down. Each
 * table row pairs a fixture under bad/ with text fragments, and one parameterised test expects the
 * load to throw a LoadError that contains them all. A mesh collider with no mesh set is treated
 * differently: its scene loads, one error is logged and the collider stays out of the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/physics/Physics.h"
#include "tests/physics/PhysicsTestScene.h"

namespace sd {
namespace {

using test::PhysicsScene;

// Holds a layer mask read from the scene, as a ray-casting component would.
class MaskedProbe : public Component {
  SD_COMPONENT(MaskedProbe)
 public:
  LayerMask mask;
};

void MaskedProbe::Reflect(TypeBuilder<MaskedProbe>& t) { t.field("mask", &MaskedProbe::mask); }
SD_REGISTER_COMPONENT(MaskedProbe)

struct BadScene {
  // Also the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores.
  const char* file;
  std::vector<const char*> mentions;
};

class BadColliderSceneTest : public ::testing::TestWithParam<BadScene> {};

TEST_P(BadColliderSceneTest, FailsToLoadNamingObjectAndField) {
  const BadScene& c = GetParam();
  PhysicsScene scene("");
  try {
    scene.engine.LoadSceneNow(test::PhysicsFixtures() + "/bad/" + c.file + ".json");
    // FAIL returns from the test body, so the check on the roots below runs only after a LoadError
    // was caught.
    FAIL() << "loaded " << c.file;
  } catch (const LoadError& e) {
    const std::string message = e.what();
    // Plain substring search: the order of the fragments does not matter, and a missing one is
    // reported with the whole message.
    for (const char* part : c.mentions) EXPECT_NE(message.find(part), std::string::npos) << message << "\n lacks: " << part;
  }
  // A failed load may not leave a half-built scene behind.
  EXPECT_TRUE(scene.engine.roots().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadColliderSceneTest,
    ::testing::Values(
        BadScene{"box_zero_size", {"object 'Crate'", "BoxCollider", "field 'size'", "above 0", "[1.0,0.0,1.0]"}},
        BadScene{"sphere_negative_radius", {"object 'Ball'", "SphereCollider", "field 'radius'", "above 0", "-0.5"}},
        BadScene{"capsule_zero_height", {"object 'Post'", "CapsuleCollider", "field 'height'", "above 0"}},
        BadScene{"controller_zero_radius", {"object 'Player/Body'", "CharacterController", "field 'radius'"}},
        BadScene{"controller_zero_skin", {"object 'Player'", "field 'skinWidth'", "above 0"}},
        BadScene{"controller_slope", {"field 'slopeLimit'", "0 to 90", "95"}},
        BadScene{"mask_unknown_layer", {"object 'Eye'", "field 'mask'", "unknown layer \"Lava\""}},
        BadScene{"object_unknown_layer", {"object 'Rock'", "unknown layer \"Lava\""}},
        BadScene{"mesh_bad_index", {"object 'Level'", "field 'mesh'", "bad_index.json", "triangles[1]", "0 to 2"}},
        BadScene{"mesh_missing", {"object 'Level'", "field 'mesh'", "assets/meshes/none.json: not found"}}),
    [](const auto& param) { return std::string(param.param.file); });

TEST(MeshCollider, WithoutAMeshLogsAnErrorAndStaysOutOfTheWorld) {
  PhysicsScene scene("");
  scene.engine.LoadSceneNow(test::PhysicsFixtures() + "/bad/mesh_unset.json");
  EXPECT_EQ(scene.engine.errorCount(), 1);
  EXPECT_FALSE(scene.Get("Level").GetComponent<Collider>()->inWorld());
}

}  // namespace
}  // namespace sd
