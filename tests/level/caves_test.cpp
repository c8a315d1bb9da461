// The caves and the hall of the game scene: the robots' heads turn to the player walking into
// their rooms, one robot at a time, and away again when the player leaves by any way out;
// the stairs up to the hall are walked, step by step; the mirror's camera follows the
// player's; the pools' tags give the footsteps' surface.
#include <cmath>

#include "engine/animation/Rig.h"
#include "game/Scripts/Player/PlayerMovement.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

class CavesTest : public LevelTest {
 protected:
  float Weight(const std::string& robot) { return Get<sd::Rig>("Caves/" + robot + "/Robot/Rig").weight; }
  // How far, in degrees, the robot's head looks away from the player's camera.
  float HeadOffTarget(const std::string& robot) {
    const sd::Transform& head = Object("Caves/" + robot + "/Robot/Head").transform();
    const sd::Vec3 toCamera = glm::normalize(Object("Player/HeadBob/PlayerCamera").transform().position() - head.position());
    return glm::degrees(std::acos(glm::clamp(glm::dot(head.forward(), toCamera), -1.0f, 1.0f)));
  }
};

struct RobotCase {
  const char* robot;
  const char* other;
  sd::Vec3 outside;  // just outside the robot's zone, walking in along the heading
  float yaw;
};

class CavesRobotTest : public CavesTest, public ::testing::WithParamInterface<RobotCase> {};

TEST_P(CavesRobotTest, TheHeadTurnsToThePlayerWalkingIntoTheZone) {
  const RobotCase& c = GetParam();
  // Freed by the start at about frame 120, then a second of walking in.
  StartWithSteps(Level("Game"), Place(5, c.outside, c.yaw) + R"(, {"frame": 130, "key_down": "W"}, {"frame": 190, "key_up": "W"})");
  RunTo(125);
  EXPECT_EQ(Weight(c.robot), 0);
  EXPECT_GT(HeadOffTarget(c.robot), 10);  // at rest, looking elsewhere
  RunTo(225);
  EXPECT_NEAR(Weight(c.robot), 1, 1e-5f);
  EXPECT_EQ(Weight(c.other), 0);
  EXPECT_LT(HeadOffTarget(c.robot), 2);
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Robots, CavesRobotTest,
                         ::testing::Values(RobotCase{"Cave_Deep", "Hall", {15.0f, 0.02f, 3.5f}, 90},
                                           RobotCase{"Hall", "Cave_Deep", {20.0f, 1.77f, 10.65f}, 0}),
                         [](const auto& param) { return std::string(param.param.robot); });

TEST_F(CavesTest, TheStairsAreWalkedUpToTheHall) {
  // From the deep pool's far side, walking on once the start has freed the player.
  StartWithSteps(Level("Game"), Place(5, {20, 0.02f, 7}, 0) + R"(, {"frame": 130, "key_down": "W"}, {"frame": 400, "key_up": "W"})");
  RunTo(125);
  EXPECT_NEAR(Weight("Cave_Deep"), 1, 1e-5f);
  RunTo(410);
  const sd::Vec3 at = Object("Player").transform().position();
  EXPECT_GT(at.z, 12);  // past the top step
  EXPECT_NEAR(at.y, 2, 0.05f);
  // Out of the deep cave's robot's sight, into the hall's robot's.
  EXPECT_EQ(Weight("Cave_Deep"), 0);
  EXPECT_NEAR(Weight("Hall"), 1, 1e-5f);
  EXPECT_TRUE(Errors().empty());
}

struct WayOutCase {
  const char* name;
  const char* robot;
  sd::Vec3 inside;  // in the robot's room
  sd::Vec3 out;     // on a way out of it
};

class CavesWayOutTest : public CavesTest, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(CavesWayOutTest, LeavingTheRoomEndsTheRobotsLookAndComingBackStartsItAgain) {
  const WayOutCase& c = GetParam();
  StartWithSteps(Level("Game"), Place(5, c.inside, 0) + "," + Place(40, c.out, 0) + "," + Place(80, c.inside, 0) + "," +
                                    Place(120, c.out, 0));
  for (const long long frame : {35, 75, 115, 155}) {
    RunTo(frame);
    const bool inside = frame == 35 || frame == 115;
    EXPECT_NEAR(Weight(c.robot), inside ? 1 : 0, 1e-5f) << "frame " << frame;
  }
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(WaysOut, CavesWayOutTest,
                         ::testing::Values(WayOutCase{"DeepCaveToThePool", "Cave_Deep", {20, 0.02f, 3.5f}, {14.6f, 0.02f, 3.5f}},
                                           WayOutCase{"DeepCaveToTheStairs", "Cave_Deep", {20, 0.02f, 3.5f}, {20, 0.77f, 9.25f}},
                                           WayOutCase{"HallToTheStairs", "Hall", {21, 2.02f, 17}, {20, 1.52f, 10.3f}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CavesTest, TheMirrorsCameraStandsAtThePlayersCameraReflectedThroughTheGlass) {
  StartWithSteps(Level("Game"), Place(5, {22, 2.02f, 13}, 20));
  RunTo(8);
  const sd::Vec3 glass = Object("Caves/Hall/Mirror/Glass").transform().position();
  const sd::Vec3 camera = Object("Player/HeadBob/PlayerCamera").transform().position();
  const sd::Vec3 mirrorCamera = Object("Caves/Hall/Mirror/MirrorCamera").transform().position();
  EXPECT_LT(glm::distance(mirrorCamera, 2.0f * glass - camera), 1e-4f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CavesTest, TheWaterTagsGiveTheFootstepsSurface) {
  struct Case {
    const char* where;
    sd::Vec3 at;
    const char* surface;
  };
  const Case cases[] = {
      {"the passage's rock", {6, 0.02f, 3.5f}, "Concrete"},
      {"the shallow pool", {12, 0.02f, 3.5f}, "ShallowWater"},
      {"the deep pool", {20, 0.02f, 3.5f}, "DeepWater"},
      {"the hall's floor", {21, 2.02f, 14}, "Concrete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    StartWithSteps(Level("Game"), Place(5, c.at, 0));
    RunTo(8);
    Get<PlayerMovement>("Player").PlayFootstep();
    EXPECT_EQ(StateOf("Player", "PlayerMovement")["CurrentFootstepsType"], c.surface);
    EXPECT_TRUE(Errors().empty());
  }
}

}  // namespace
}  // namespace leveltest
