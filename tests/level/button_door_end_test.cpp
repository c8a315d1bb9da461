// A door button: its sound at every press; the light-up, the animator and its door's
// opening once, the door 1 s of game time after the first press.
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scripts/General/Button_DoorEnd.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

const sd::Color kGreen{0.2f, 0.9f, 0.3f, 1};
const sd::Color kGrey{0.55f, 0.55f, 0.58f, 1};
const sd::Color kBlack{0, 0, 0, 1};

class ButtonDoorEndTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Start(Level("Level.json"));
    Frames(3);
  }
  void Press(const std::string& button = "Button_Green") {
    // Noted before the press, so the expected sound and door frames can be counted from it.
    // OnInteract is called directly, without the player's ray.
    pressFrames.push_back(frame());
    Get<Button_DoorEnd>(button).OnInteract();
  }
  sd::Color Colour(const std::string& button, const std::string& property) {
    // Reads through the shared handle, which gives the renderer no material of its own; the
    // hasOwnMaterial check on the blue button depends on that.
    return Get<sd::MeshRenderer>(button).sharedMaterialHandle()->GetColor(property);
  }
  // Hides the fixture's Open, whose path starts at Level/Doors; in this scene the doors sit under
  // Doors.
  bool Open(const std::string& door) { return Get<sd::Animator>("Doors/" + door).GetBool("isOpen"); }

  std::vector<long long> pressFrames;
};

TEST_F(ButtonDoorEndTest, TheFirstPressSoundsLightsUpAndOpensItsDoorOneSecondLater) {
  Press();
  EXPECT_EQ(SoundFrames("Button_Green"), std::vector<long long>{pressFrames[0]});
  EXPECT_TRUE(Get<sd::Animator>("Button_Green").GetBool("isPressed"));
  EXPECT_EQ(Colour("Button_Green", "_EmissionColor"), kGreen);
  // The glow comes with the press, but the base colour waits for the door a second later.
  EXPECT_EQ(Colour("Button_Green", "_BaseColor"), kGrey);
  // The button's own copy: the other button, on the same material asset, keeps its look.
  EXPECT_EQ(Colour("Button_Blue", "_EmissionColor"), kBlack);
  EXPECT_FALSE(Get<sd::MeshRenderer>("Button_Blue").hasOwnMaterial());

  // A frame is 1/60 s of game time, so the second is up at frame 60: closed at 59, open at 60.
  RunTo(pressFrames[0] + 59);
  EXPECT_FALSE(Open("Green"));
  EXPECT_TRUE(SoundFrames("Doors").empty());
  RunTo(pressFrames[0] + 60);
  EXPECT_TRUE(Open("Green"));
  EXPECT_EQ(Colour("Button_Green", "_BaseColor"), kGreen);
  EXPECT_EQ(SoundFrames("Doors"), std::vector<long long>{pressFrames[0] + 60});
  EXPECT_NEAR(ClockAt(pressFrames[0] + 60) - ClockAt(pressFrames[0]), 1.0, 1e-4);
  for (const char* other : {"Red", "Yellow", "Blue", "Purple", "White"}) EXPECT_FALSE(Open(other)) << other;

  // The press animation moves the button 2 cm back and it stays there.
  Frames(30);
  EXPECT_EQ(Get<sd::Animator>("Button_Green").stateName(), "Pressed");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ButtonDoorEndTest, LaterPressesOnlySoundAgain) {
  Press();
  Frames(20);
  Press();  // within the first second
  RunTo(pressFrames[0] + 90);
  Press();  // after the door opened
  // Long enough to expose a second opening: one started by the last press, at 90, would fall at
  // 150, and the run goes on to 180.
  Frames(90);

  EXPECT_EQ(SoundFrames("Button_Green"), pressFrames);
  EXPECT_EQ(SoundFrames("Doors"), std::vector<long long>{pressFrames[0] + 60});
  EXPECT_TRUE(Get<sd::Animator>("Button_Green").GetBool("isPressed"));
  EXPECT_EQ(Colour("Button_Green", "_EmissionColor"), kGreen);
  EXPECT_EQ(Colour("Button_Green", "_BaseColor"), kGreen);
  EXPECT_TRUE(StateOf("Button_Green", "Button_DoorEnd")["isActivated"].get<bool>());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ButtonDoorEndTest, APauseWithinTheSecondDelaysTheDoor) {
  Press();
  Frames(30);
  engine().SetTimeScale(0);
  Frames(100);
  EXPECT_FALSE(Open("Green"));
  engine().SetTimeScale(1);
  // 30 frames ran before the pause and the 100 paused ones add no game time, so 30 more are
  // needed: still closed at 159, open at 160.
  RunTo(pressFrames[0] + 30 + 100 + 29);
  EXPECT_FALSE(Open("Green"));
  Frame();
  EXPECT_TRUE(Open("Green"));
  EXPECT_EQ(SoundFrames("Doors"), std::vector<long long>{pressFrames[0] + 160});
}

TEST_F(ButtonDoorEndTest, EachButtonOpensTheDoorOfItsOwnColour) {
  Press("Button_Blue");
  Frames(61);
  EXPECT_TRUE(Open("Blue"));
  EXPECT_FALSE(Open("Green"));
  EXPECT_EQ(Colour("Button_Blue", "_BaseColor"), (sd::Color{0.2f, 0.3f, 0.9f, 1}));
  EXPECT_EQ(Colour("Button_Green", "_BaseColor"), kGrey);
}

TEST_F(ButtonDoorEndTest, AColourOutOfRangeLightsTheButtonAndFailsAfterTheDoorSound) {
  // No door belongs to this value. The failure comes when the second is up, after the button has
  // lit and the door sound has played, so both still happen and one error is logged.
  Get<Button_DoorEnd>("Button_Green").ButtonColor = static_cast<Button_Color>(9);
  Press();
  Frames(61);
  EXPECT_EQ(Colour("Button_Green", "_BaseColor"), kGreen);
  EXPECT_EQ(SoundFrames("Doors").size(), 1u);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("ActivatedButtonColor"), std::string::npos) << Errors()[0];
}

TEST_F(ButtonDoorEndTest, AButtonWithoutItsAnimatorStopsAfterItsSound) {
  engine().Destroy(Get<sd::Animator>("Button_Green"));
  Frame();
  auto& button = Get<Button_DoorEnd>("Button_Green");
  // Guarded records the exception from OnInteract as an error, so the test can go on and check
  // what the press left undone.
  engine().Guarded(&button, [&] { button.OnInteract(); });
  Frames(61);
  EXPECT_EQ(SoundFrames("Button_Green").size(), 1u);
  EXPECT_EQ(Colour("Button_Green", "_EmissionColor"), kBlack);
  EXPECT_FALSE(Open("Green"));
  EXPECT_EQ(Errors().size(), 1u);
}

// The road of a real press: the player's ray on the button and a left click.
TEST_F(LevelTest, TheRayAndALeftClickPressTheButtonInReach) {
  // No step places the player, so the scene itself must start it facing the green button within
  // reach.
  StartWithSteps(Level("Level.json"), R"({"frame": 10, "mouse_down": "left"}, {"frame": 11, "mouse_up": "left"})");
  RunTo(12);
  EXPECT_EQ(SoundFrames("Button_Green"), std::vector<long long>{10});
  EXPECT_TRUE(Get<sd::Animator>("Button_Green").GetBool("isPressed"));
  // The click lands in frame 10, so the door opens at 70; this is one frame past it.
  RunTo(71);
  EXPECT_TRUE(Get<sd::Animator>("Doors/Green").GetBool("isOpen"));
}

}  // namespace
}  // namespace leveltest
