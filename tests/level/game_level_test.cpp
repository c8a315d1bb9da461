// The level's objects in the game scene itself: the six buttons at their places and pressed
// through the player's ray, the ladder up to the gallery, the corridor's reverb.
#include "engine/animation/Animator.h"
#include "engine/audio/MixerParameters.h"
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

}  // namespace
}  // namespace leveltest
