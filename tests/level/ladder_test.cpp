// A ladder's use: the fade, the climbing sound, the exit farther from the player, the fade
// back, the player freed, the footstep only over silence; and the climbing hand-off.
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "game/Scripts/General/Ladder.h"
#include "game/Scripts/Managers/ClimbingManager.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

// From the use: the climbing sound, the move, the player freed, the footstep (frames of 1/60 s).
constexpr long long kSoundAfter = 18;
constexpr long long kMoveAfter = kSoundAfter + 78;
constexpr long long kFreeAfter = kMoveAfter + 6;

class LadderTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Begin();
  }
  // A fresh run, once the game's start has freed the player and before its landing sounds
  // are allowed.
  void Begin() {
    Start(Level("Level.json"));
    RunTo(130);
  }
  // Where the player stands when the ladder is used, with the controller off during the
  // move, as a tester would.
  void Place(sd::Vec3 at) {
    auto& controller = Get<sd::CharacterController>("Player");
    controller.setEnabled(false);
    Object("Player").transform().setPosition(at);
    controller.setEnabled(true);
  }
  void Use() {
    useFrame = frame();
    Get<Ladder>("Ladder").OnInteract();
  }
  bool CanMove() { return StateOf("Player", "PlayerMovement")["canMove"].get<bool>(); }
  sd::Vec3 PlayerAt() { return Object("Player").transform().position(); }
  float Overlay() { return Get<sd::Image>("FadeManager/FadeNoir").color.a; }
  std::vector<long long> Footsteps() const { return SoundFrames("Player/Footsteps", "oneshot"); }

  long long useFrame = 0;
};

TEST_F(LadderTest, TheExitFartherFromThePlayerTheFootOnATie) {
  struct Case {
    const char* name;
    sd::Vec3 from;
    const char* exit;
    sd::Vec3 to;
    float yaw;
  };
  const Case cases[] = {
      {"nearer the foot", {10, 0, -0.6f}, "Top", {10, 3, 1}, 90},
      {"nearer the top", {10, 3, 1.6f}, "Bottom", {10, 0, -1}, 180},
      {"equally far from both", {11, 1.5f, 0}, "Bottom", {10, 0, -1}, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    Place(c.from);
    Use();
    RunTo(useFrame + kMoveAfter);
    EXPECT_NEAR(glm::distance(PlayerAt(), c.to), 0, 1e-4f) << c.exit;
    EXPECT_NEAR(Object("Player").transform().eulerAngles().y, c.yaw, 0.01f);
    EXPECT_TRUE(Errors().empty());
  }
}

TEST_F(LadderTest, TheUseRunsItsStepsOnTimeAndFreesThePlayer) {
  Place({10, 0, -0.6f});
  Use();
  EXPECT_FALSE(CanMove());
  EXPECT_TRUE(StateOf("Ladder", "Ladder")["isClimbing"].get<bool>());

  RunTo(useFrame + kSoundAfter - 1);
  EXPECT_TRUE(SoundFrames("Ladder").empty());
  EXPECT_NEAR(Overlay(), 1, 0.06f);  // dark after 0.3 s of real time
  RunTo(useFrame + kMoveAfter - 1);
  EXPECT_EQ(SoundFrames("Ladder"), std::vector<long long>{useFrame + kSoundAfter});
  EXPECT_LT(PlayerAt().y, 0.5f);  // not moved yet
  Frame();
  EXPECT_GT(PlayerAt().y, 2.9f);
  EXPECT_FALSE(CanMove());

  RunTo(useFrame + kFreeAfter - 1);
  EXPECT_FALSE(CanMove());
  Frame();
  EXPECT_TRUE(CanMove());
  EXPECT_GT(Overlay(), 0);  // still clearing
  EXPECT_TRUE(StateOf("Ladder", "Ladder")["isClimbing"].get<bool>());
  EXPECT_TRUE(Footsteps().empty());

  Frame();
  EXPECT_EQ(Footsteps(), std::vector<long long>{useFrame + kFreeAfter + 1});
  EXPECT_FALSE(StateOf("Ladder", "Ladder")["isClimbing"].get<bool>());
  Frames(20);
  EXPECT_FALSE(Object("FadeManager/FadeNoir").activeSelf());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LadderTest, NoFootstepWhileTheFootstepSourceStillSounds) {
  Place({10, 0, -0.6f});
  Use();
  RunTo(useFrame + kFreeAfter);
  // A long sound on the footstep source, as a step still ringing would be.
  auto& footsteps = Get<sd::AudioSource>("Player/Footsteps");
  footsteps.PlayOneShot(Get<sd::AudioSource>("AudioManager/MusicInGame").clip());
  const size_t before = Footsteps().size();
  Frames(3);
  EXPECT_EQ(Footsteps().size(), before);
  EXPECT_FALSE(StateOf("Ladder", "Ladder")["isClimbing"].get<bool>());
}

TEST_F(LadderTest, TappingAgainDuringTheUseChangesNothing) {
  Place({10, 0, -0.6f});
  Use();
  RunTo(useFrame + 30);
  Get<Ladder>("Ladder").OnInteract();
  // After the move the player stands nearer the top: a second use would take them down.
  RunTo(useFrame + kMoveAfter + 2);
  Get<Ladder>("Ladder").OnInteract();
  RunTo(useFrame + kMoveAfter + 200);
  EXPECT_EQ(SoundFrames("Ladder").size(), 1u);
  EXPECT_NEAR(glm::distance(PlayerAt(), sd::Vec3(10, 3, 1)), 0, 0.01f);
  EXPECT_TRUE(CanMove());
  EXPECT_EQ(Footsteps().size(), 1u);

  // Once the use has ended, the ladder can be used again.
  Use();
  RunTo(useFrame + kMoveAfter);
  EXPECT_NEAR(glm::distance(PlayerAt(), sd::Vec3(10, 0, -1)), 0, 1e-4f);
}

TEST_F(LadderTest, GrabLadderFreezesThePlayerAndSwitchesTheControllerOffAndClimbingOn) {
  Ladder& ladder = Get<Ladder>("Ladder");
  ClimbingManager::instance->GrabLadder(sd::Ref<Ladder>(&ladder, ladder.life()));
  EXPECT_FALSE(CanMove());
  EXPECT_FALSE(Get<sd::CharacterController>("Player").enabled());
  EXPECT_TRUE(StateOf("Player", "PlayerMovement")["isClimbing"].get<bool>());
}

}  // namespace
}  // namespace leveltest
