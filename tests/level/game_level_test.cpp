// The level's objects in the game scene itself: the six buttons at their places, in their
// colours and pressed through the player's ray, the ladder up to the gallery and its
// footsteps, the corridor's reverb.
#include "engine/animation/Animator.h"
#include "engine/audio/MixerParameters.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scripts/General/Button_DoorEnd.h"
#include "game/Scripts/General/Ladder.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

using GameLevelTest = LevelTest;

TEST_F(GameLevelTest, ButtonsStandAtTheirFirstPlaceUntilAFinishedGameThenAtRandomOnes) {
  Start(Level("Game"));
  Frame();
  for (auto& colour : kColours) EXPECT_EQ(EntryOf(colour), 0) << colour;

  FinishedOnce();
  int movedAway = 0;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Start(Level("Game", seed));
    Frame();
    for (auto& colour : kColours) {
      const int entry = EntryOf(colour);
      EXPECT_GE(entry, 0) << colour << ", seed " << seed;
      if (entry > 0) ++movedAway;
    }
  }
  EXPECT_GT(movedAway, 20);  // two thirds of 60 are expected
  EXPECT_TRUE(Errors().empty());
}

class GameButtonTest : public GameLevelTest, public ::testing::WithParamInterface<int> {};

// Before the start frees the player, the ray already runs: stand in front of the button,
// facing it, and click.
TEST_P(GameButtonTest, TheRayAndAClickOpenTheDoorOfTheButtonsColourASecondLater) {
  const std::string colour = kColours[GetParam()];
  Start(Level("Game"));
  Frame();
  const std::string facing = FacingButton(5, colour);
  StartWithSteps(Level("Game"), facing + "," + ClickStep(10));

  RunTo(11);
  EXPECT_EQ(SoundFrames(Button(colour)), std::vector<long long>{10});
  EXPECT_TRUE(Get<sd::Animator>(Button(colour)).GetBool("isPressed"));
  RunTo(69);
  EXPECT_FALSE(Open(colour));
  RunTo(70);
  for (auto& other : kColours) EXPECT_EQ(Open(other), other == colour) << other;
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Colours, GameButtonTest, ::testing::Range(0, 6), [](const auto& param) { return kColours[param.param]; });

TEST_F(GameLevelTest, TheLadderTakesThePlayerUpToTheGallery) {
  // From the room, facing the ladder.
  StartWithSteps(Level("Game"), Place(5, {-2.5f, 0.02f, 0.8f}, 180) + "," + ClickStep(10));
  RunTo(10 + 96);
  const sd::Vec3 top = Object("Level/Ladder/TopExit").transform().position();
  EXPECT_NEAR(glm::distance(Object("Player").transform().position(), top), 0, 1e-3f);
  RunTo(200);
  EXPECT_NEAR(Object("Player").transform().position().y, top.y, 0.05f);  // standing on the gallery
  EXPECT_EQ(SoundFrames("Level/Ladder").size(), 1u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(GameLevelTest, TheRoomsRingAndTheCorridorDoesNot) {
  // At the start room's far side, then walking into the corridor once the start has freed
  // the player.
  StartWithSteps(Level("Game"), Place(5, {0, 0.02f, 9.5f}, 0) +
                                    R"(, {"frame": 130, "key_down": "W"}, {"frame": 190, "key_up": "W"})");
  const auto reverb = [] {
    return AudioManager::instance->AudioMixerSnapshot_HighReverb->audioMixer().value(sd::MixerParameter::ReverbLevel);
  };
  const auto level = [](const sd::Ref<sd::AudioMixerSnapshot>& s) {
    return s->values()[static_cast<size_t>(sd::MixerParameter::ReverbLevel)];
  };
  RunTo(120);
  EXPECT_FLOAT_EQ(reverb(), level(AudioManager::instance->AudioMixerSnapshot_HighReverb));
  RunTo(240);
  EXPECT_GT(Object("Player").transform().position().z, 10.3f);
  EXPECT_FLOAT_EQ(reverb(), level(AudioManager::instance->AudioMixerSnapshot_LowReverb));
  EXPECT_TRUE(Errors().empty());
}

float Distance(sd::Color a, sd::Color b) { return glm::length(sd::Vec3{a.r - b.r, a.g - b.g, a.b - b.b}); }
float Brightness(sd::Color c) { return (c.r + c.g + c.b) / 3; }
// How alike two colours' hues are: the cosine between them as vectors of red, green and blue.
float SameHue(sd::Color a, sd::Color b) {
  return glm::dot(glm::normalize(sd::Vec3{a.r, a.g, a.b}), glm::normalize(sd::Vec3{b.r, b.g, b.b}));
}

TEST_F(GameLevelTest, EachButtonShowsItsColourBeforeItIsPressedDimmerThanItsGlow) {
  Start(Level("Game"));
  Frame();
  const auto look = [&](const std::string& path) -> const sd::Material& { return Get<sd::MeshRenderer>(path).sharedMaterial(); };
  const sd::Color wall = look("Level/Room_Start/Wall_Left").GetColor("_BaseColor");
  for (size_t i = 0; i < kColours.size(); ++i) {
    SCOPED_TRACE(kColours[i]);
    const sd::Material& button = look(Button(kColours[i]));
    const sd::Color base = button.GetColor("_BaseColor"), glow = Get<Button_DoorEnd>(Button(kColours[i])).EmissionColor_Activated;
    EXPECT_GT(Distance(base, wall), 0.25f) << "against the walls";
    for (size_t j = 0; j < i; ++j) EXPECT_GT(Distance(base, look(Button(kColours[j])).GetColor("_BaseColor")), 0.25f) << kColours[j];
    EXPECT_GT(SameHue(base, glow), 0.98f);
    EXPECT_LT(Brightness(base), Brightness(glow));
    EXPECT_LT(Brightness(button.GetColor("_EmissionColor")), Brightness(glow) / 3);
  }
  EXPECT_TRUE(Errors().empty());
}

// Landing sounds are allowed 5 s into the scene; the drop from the spawn point before that
// leaves its air time counted, so a fall taken after the ladder's move would be heard too.
TEST_F(GameLevelTest, EachWayDownOrUpTheLadderEndsOnOneFootstep) {
  StartWithSteps(Level("Game"), Place(200, {-2.5f, 0.02f, 0.8f}, 180));
  struct Use {
    const char* way;
    long long at;
    const char* exit;
  };
  size_t footsteps = 0;
  for (const Use use : {Use{"up", 330, "Level/Ladder/TopExit"}, Use{"down", 500, "Level/Ladder/BottomExit"}}) {
    SCOPED_TRACE(use.way);
    RunTo(use.at);
    Get<Ladder>("Level/Ladder").OnInteract();
    RunTo(use.at + 150);
    EXPECT_EQ(SoundFrames("Player/Footsteps", "oneshot").size(), ++footsteps);
    EXPECT_TRUE(StateOf("Player", "PlayerMovement")["isGrounded"].get<bool>());
    EXPECT_NEAR(glm::distance(Object("Player").transform().position(), Object(use.exit).transform().position()), 0, 2e-3f);
  }
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace leveltest
