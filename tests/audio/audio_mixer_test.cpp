/*
 * Checks how a mixer moves between snapshots, which parameters can be set by name and how its
 * files are refused when broken. Transitions advance with the frames a test runs, at 60 to the
 * second, so a half-second transition takes 30. The last test loads the game's own mixer and
 * compares its two reverb snapshots.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/core/Errors.h"

namespace sd::test {
namespace {

float Level(const AudioMixer& mixer) { return mixer.value(MixerParameter::ReverbLevel); }

TEST_F(AudioTest, ASnapshotTransitionIsHalfwayInTheMiddleAndThereAfterTheGivenTime) {
  Ref<AudioMixer> mixer = Mixer("TestMixer.json");
  EXPECT_EQ(Level(*mixer), 0.0f);
  mixer->FindSnapshot("HighReverb")->TransitionTo(0.5f);
  Run(15);
  EXPECT_NEAR(Level(*mixer), 0.5f, 1e-4);
  // Halfway between 0.5 and 8 seconds: (0.5 + 8) / 2 = 4.25.
  EXPECT_NEAR(mixer->value(MixerParameter::ReverbDecayTime), 4.25f, 1e-3);
  Run(15);
  EXPECT_EQ(Level(*mixer), 1.0f);
  EXPECT_EQ(mixer->value(MixerParameter::ReverbDecayTime), 8.0f);
  // Ten frames past the end show that the value stays at the target and does not overshoot.
  Run(10);
  EXPECT_EQ(Level(*mixer), 1.0f);
}

TEST_F(AudioTest, ANewTransitionStartsFromWhereTheMixerStands) {
  Ref<AudioMixer> mixer = Mixer("TestMixer.json");
  ASSERT_TRUE(mixer->TransitionToSnapshot("HighReverb", 0.5f));
  Run(15);
  ASSERT_TRUE(mixer->TransitionToSnapshot("LowReverb", 0.5f));
  Run(15);
  // The second transition starts at 0.5, so its middle is 0.25. Starting from the full HighReverb
  // level of 1 would give 0.5 here.
  EXPECT_NEAR(Level(*mixer), 0.25f, 1e-4);
  Run(15);
  EXPECT_EQ(Level(*mixer), 0.0f);
}

TEST_F(AudioTest, ATransitionOfNoTimeIsThereAtOnce) {
  Ref<AudioMixer> mixer = Mixer("TestMixer.json");
  mixer->FindSnapshot("HighReverb")->TransitionTo(0);
  // No frame is run in between: the call itself applies the snapshot.
  EXPECT_EQ(Level(*mixer), 1.0f);
}

struct TimeCase {
  const char* mixer;
  float levelAfterPausedHalfSecond;
};

class TransitionClock : public AudioTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TransitionClock, FollowsTheMixersTimeSetting) {
  Ref<AudioMixer> mixer = Mixer(GetParam().mixer);
  engine.SetTimeScale(0);
  mixer->TransitionToSnapshot("HighReverb", 0.5f);
  // Half a second passes while the time scale is 0. A mixer on scaled time has not moved, and one
  // on unscaled time has already arrived.
  Run(30);
  EXPECT_EQ(Level(*mixer), GetParam().levelAfterPausedHalfSecond);
  engine.SetTimeScale(1);
  // The scaled mixer now completes the transition it was given while paused; the unscaled one just
  // stays at its target.
  Run(30);
  EXPECT_EQ(Level(*mixer), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Audio, TransitionClock,
                         ::testing::Values(TimeCase{"TestMixer.json", 0.0f}, TimeCase{"UnscaledMixer.json", 1.0f}));

struct VolumeCase {
  float written;
  float held;
};

class MasterVolume : public AudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(MasterVolume, IsClampedToMinus80To20Decibels) {
  Ref<AudioMixer> mixer = Mixer("TestMixer.json");
  EXPECT_TRUE(mixer->SetFloat("MasterVolume", GetParam().written));
  // A value outside the permitted range, so a GetFloat that returns true without writing anything
  // is noticed.
  float value = 123;
  ASSERT_TRUE(mixer->GetFloat("MasterVolume", value));
  EXPECT_EQ(value, GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Audio, MasterVolume,
                         ::testing::Values(VolumeCase{-10, -10}, VolumeCase{-80, -80}, VolumeCase{-200, -80},
                                           VolumeCase{20, 20}, VolumeCase{35, 20}));

// Gain is 10 to the power of dB / 20, so -20 dB gives 0.1 and 20 dB gives 10. The formula would
// give 0.0001 at -80 dB, but the bottom of the range counts as full silence and must be exactly 0.
TEST(MixerGain, DecibelsBecomeAmplitudeWithSilenceAtTheBottom) {
  EXPECT_EQ(DecibelsToGain(0), 1.0f);
  EXPECT_NEAR(DecibelsToGain(-20), 0.1f, 1e-6);
  EXPECT_NEAR(DecibelsToGain(20), 10.0f, 1e-5);
  EXPECT_EQ(DecibelsToGain(-80), 0.0f);
}

TEST_F(AudioTest, OnlyExposedParametersAreSetByNameAndSnapshotsLeaveThemAlone) {
  Ref<AudioMixer> mixer = Mixer("TestMixer.json");
  // ReverbLevel is a real parameter, yet it is refused like a misspelt name because the mixer does
  // not expose it.
  EXPECT_FALSE(mixer->SetFloat("ReverbLevel", 1));
  EXPECT_FALSE(mixer->SetFloat("MasterVolumeTypo", 1));
  float value = 0;
  EXPECT_FALSE(mixer->GetFloat("ReverbLevel", value));
  EXPECT_EQ(Level(*mixer), 0.0f);
  EXPECT_FALSE(mixer->TransitionToSnapshot("Cathedral", 1));

  ASSERT_TRUE(mixer->SetFloat("MasterVolume", -30));
  // A transition of no time applies the snapshot at once, so the volume would already be
  // overwritten if snapshots touched it.
  mixer->TransitionToSnapshot("HighReverb", 0);
  ASSERT_TRUE(mixer->GetFloat("MasterVolume", value));
  EXPECT_EQ(value, -30.0f);
}

struct BadMixer {
  const char* file;
  const char* why;
};

class BrokenMixers : public AudioTest, public ::testing::WithParamInterface<BadMixer> {};

TEST_P(BrokenMixers, AreLoadErrorsNamingTheFile) {
  try {
    Mixer(GetParam().file);
    FAIL() << GetParam().file << " loaded";
  } catch (const LoadError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(std::string("assets/audio/") + GetParam().file), std::string::npos) << what;
    EXPECT_NE(what.find(GetParam().why), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Audio, BrokenMixers,
    ::testing::Values(BadMixer{"not_json.json", "line 2, column 1: unexpected end of file"}, BadMixer{"unknown_key.json", "unknown key \"transition\""},
                      BadMixer{"unknown_parameter.json", "\"ReverbDecay\" is not a mixer parameter"},
                      BadMixer{"out_of_range.json", "ReverbDecayTime: expected a number from 0.1 to 20, got 50"},
                      BadMixer{"no_snapshots.json", "at least one snapshot"},
                      BadMixer{"bad_start.json", "no snapshot is named \"Loud\""},
                      BadMixer{"bad_time.json", "expected \"scaled\" or \"unscaled\""},
                      BadMixer{"missing.json", "not found"}));

// A plain TEST, since the AudioTest fixture starts its engine on the test fixtures and this one
// needs the game's content directory.
TEST(GameMixer, HasTheTwoReverbSnapshotsAndTheExposedMasterVolume) {
  EngineConfig config;
  config.contentDir = SIXDOORS_SOURCE_CONTENT_DIR;
  testsupport::SceneRun run;
  Engine& engine = run.StartEngine(config);
  Ref<AudioMixer> mixer = engine.module<AudioSystem>().LoadMixer(std::string(SIXDOORS_SOURCE_CONTENT_DIR) + "/assets/audio/MainMixer.json",
                                                            "audio/MainMixer.json");
  const AudioMixerSnapshot* low = mixer->FindSnapshot("LowReverb");
  const AudioMixerSnapshot* high = mixer->FindSnapshot("HighReverb");
  ASSERT_TRUE(low && high);
  // values() is indexed by the parameter's enum value.
  const auto level = static_cast<size_t>(MixerParameter::ReverbLevel);
  const auto decay = static_cast<size_t>(MixerParameter::ReverbDecayTime);
  // Only the order of the two snapshots is fixed, so their values can be tuned freely as long as
  // high stays above low.
  EXPECT_GT(high->values()[level], low->values()[level]);
  EXPECT_GT(high->values()[decay], low->values()[decay]);
  // Starts at 1 so that the 0 expected below has to come from the mixer.
  float volume = 1;
  EXPECT_TRUE(mixer->GetFloat("MasterVolume", volume));
  EXPECT_EQ(volume, 0.0f);
}

}  // namespace
}  // namespace sd::test
