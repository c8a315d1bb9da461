// An end door opens through its animator's "isOpen" and stays open.
#include "engine/animation/Animator.h"
#include "game/Scripts/General/DoorEnd.h"
#include "tests/gameflow/FlowFixture.h"

namespace gameflowtest {
namespace {

class DoorEndTest : public FlowTest {};

TEST_F(DoorEndTest, OpenDoorSetsIsOpenAndASecondOpenChangesNothing) {
  Start("Doors");
  Frames(2);
  auto& animator = Get<sd::Animator>("Door");
  EXPECT_EQ(animator.stateName(), "Closed");

  Get<DoorEnd>("Door").OpenDoor();
  // One frame is all that the change from "Closed" to "Open" may take.
  Frame();
  EXPECT_TRUE(animator.GetBool("isOpen"));
  EXPECT_EQ(animator.stateName(), "Open");

  // Opening must set the parameter and not toggle it, or this call would close the door.
  Get<DoorEnd>("Door").OpenDoor();
  Frame();
  EXPECT_TRUE(animator.GetBool("isOpen"));
  EXPECT_EQ(animator.stateName(), "Open");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DoorEndTest, ADoorWithoutAnAnimatorFailsWithTheEnginesError) {
  Start("Doors");
  Frame();
  sd::Engine::Current().Destroy(Get<sd::Animator>("Door"));
  // A frame passes after Destroy, so that the call below meets a door whose animator is gone.
  Frame();
  auto& door = Get<DoorEnd>("Door");
  // Called directly, the error reaches the test as an exception.
  EXPECT_THROW(door.OpenDoor(), sd::NullReferenceError);
}

}  // namespace
}  // namespace gameflowtest
