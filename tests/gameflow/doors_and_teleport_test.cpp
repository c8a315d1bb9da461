// The game manager's door activation by colour, and its teleport that leaves look on.
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/Managers/GameManager.h"
#include "tests/gameflow/FlowFixture.h"

namespace gameflowtest {
namespace {

// The order matters: an index here is the number that Activate casts to Button_Color, so Red is 0
// and White is 5. The names also complete the object paths under Level/Doors.
const std::vector<std::string> kDoors = {"Red", "Yellow", "Green", "Blue", "Purple", "White"};

class GameDoorsTest : public FlowTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Start(Settings("Game", kGame));
    Frames(3);
  }
  std::vector<std::string> OpenDoors() {
    std::vector<std::string> open;
    // Reads the animator's parameter and not the door's angle, so a door counts as open right
    // after its activation, before it has swung.
    for (auto& door : kDoors)
      if (Get<sd::Animator>("Level/Doors/" + door).GetBool("isOpen")) open.push_back(door);
    return open;
  }
  int DoorSounds() const {
    return static_cast<int>(FramesWhere([](auto& e) { return e["event"] == "sound" && e["source"] == "Level/Doors" && e["action"] == "play"; }).size());
  }
  // As a scene binding would call it: an error is the engine's log line.
  void Activate(int colour) {
    GameManager& manager = Get<GameManager>("GameManager");
    // The cast lets tests pass numbers outside the valid range, such as -1 or 7.
    engine().Guarded(&manager, [&] { manager.ActivationButton(static_cast<Button_Color>(colour)); });
  }
};

TEST_P(GameDoorsTest, EachColourPlaysTheDoorSoundAndOpensItsOwnDoor) {
  const int colour = GetParam();
  Activate(colour);
  EXPECT_EQ(DoorSounds(), 1);
  EXPECT_EQ(OpenDoors(), std::vector<std::string>{kDoors[colour]});
  // The real controller swings the door a quarter turn about its hinge.
  Frames(120);
  EXPECT_NEAR(Object("Level/Doors/" + kDoors[colour]).transform().localEulerAngles().y, 90.0f, 0.01f);
  EXPECT_TRUE(Errors().empty());
}

// Range leaves out its end, so the values are 0 to 5, one test per entry of kDoors and named after
// it.
INSTANTIATE_TEST_SUITE_P(Colours, GameDoorsTest, ::testing::Range(0, 6),
                         [](const auto& param) { return kDoors[param.param]; });

// Its tests are plain TEST_F ones and must not call GetParam, which has a value only in
// instantiated TEST_P tests.
class GameDoorErrorsTest : public GameDoorsTest {};

TEST_F(GameDoorErrorsTest, TheSameColourTwicePlaysTwiceAndTheDoorStaysOpen) {
  Activate(2);
  Frames(120);
  Activate(2);
  Frames(10);
  EXPECT_EQ(DoorSounds(), 2);
  EXPECT_EQ(OpenDoors(), std::vector<std::string>{"Green"});
  // Still 90 degrees: the second activation neither closes the door nor adds another quarter turn.
  EXPECT_NEAR(Object("Level/Doors/Green").transform().localEulerAngles().y, 90.0f, 0.01f);
}

TEST_F(GameDoorErrorsTest, AColourOutOfRangeNamesTheParameterAfterTheDoorSound) {
  // -1 and 6 lie directly outside the valid 0 to 5 on either side.
  for (int colour : {-1, 6, 7}) Activate(colour);
  EXPECT_EQ(DoorSounds(), 3);
  EXPECT_TRUE(OpenDoors().empty());
  // Each error comes after its own door sound.
  std::vector<std::string> order;
  // Sounds and errors go into one list in the order they were logged, so strict alternation proves
  // that each call played its sound before it failed.
  for (auto& e : Events())
    if (e["event"] == "sound" && e["source"] == "Level/Doors") order.push_back("sound");
    else if (e["event"] == "log" && e["level"] == "error") order.push_back(e["text"]);
  // Three calls leave a sound and an error each, which makes six. The assert also protects the
  // indexing below, up to order[5], the error for 7.
  ASSERT_EQ(order.size(), 6u);
  for (size_t i = 0; i < 6; i += 2) {
    EXPECT_EQ(order[i], "sound");
    EXPECT_NE(order[i + 1].find("ArgumentOutOfRangeException"), std::string::npos) << order[i + 1];
    EXPECT_NE(order[i + 1].find("Parameter name: ActivatedButtonColor"), std::string::npos) << order[i + 1];
  }
  EXPECT_NE(order[5].find("actual value: 7"), std::string::npos) << order[5];
}

class GameTeleportTest : public GameDoorsTest {};

TEST_F(GameTeleportTest, MovesTheFrozenPlayerAndLeavesLookOnAndTheBodyFrozen) {
  // Frozen until the start sequence frees it.
  GameManager::instance->TeleportPlayerToPositionAndRotation({0, 0.1f, 20}, sd::EulerToQuat({0, 180, 0}));
  Frame();
  // Held by reference, so the checks after the second teleport read the new position through the
  // same name.
  const sd::Transform& player = Object("Player").transform();
  EXPECT_NEAR(player.position().z, 20.0f, 1e-4f);
  EXPECT_NEAR(player.eulerAngles().y, 180.0f, 0.01f);
  EXPECT_TRUE(StateOf("Player", "MouseLook")["canLook"].get<bool>());
  // The look component reports a yaw of its own, which has to take the new angle along with the
  // transform.
  EXPECT_NEAR(StateOf("Player", "MouseLook")["yaw"].get<float>(), 180.0f, 0.01f);
  EXPECT_FALSE(StateOf("Player", "PlayerMovement")["canMove"].get<bool>());
  EXPECT_TRUE(Get<sd::Collider>("Player").enabled());

  // Without a rotation the player keeps its own.
  GameManager::instance->TeleportPlayerToPositionAndRotation(sd::Vec3{0, 0.1f, 4});
  Frame();
  EXPECT_NEAR(player.position().z, 4.0f, 1e-4f);
  EXPECT_NEAR(player.eulerAngles().y, 180.0f, 0.01f);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace gameflowtest
