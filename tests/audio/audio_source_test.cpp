/*
 * Checks when a source counts as playing, by running an exact number of frames. Most timing tests
 * look twice: one frame before the expected end the source still plays, and one frame later it
 * does not. The others cover stopping, disabling, destroying, missing clips and the trace lines
 * that plays leave.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"

namespace sd::test {
namespace {

// tone_half_second.wav lasts 0.5 s: 30 frames of 1/60 s at pitch 1.
struct PitchCase {
  float pitch;
  // 30 frames divided by the pitch: 15 at pitch 2 and 60 at pitch 0.5.
  int framesToEnd;
};

class PlayingTest : public AudioTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PlayingTest, EndsAfterTheClipsLengthOverThePitch) {
  AudioSource& source = Source("Radio", Clip("tone_half_second.wav"));
  source.setPitch(GetParam().pitch);
  source.Play();
  Run(GetParam().framesToEnd - 1);
  EXPECT_TRUE(source.isPlaying());
  Run(1);
  EXPECT_FALSE(source.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Audio, PlayingTest, ::testing::Values(PitchCase{1, 30}, PitchCase{2, 15}, PitchCase{0.5f, 60}));

TEST_F(AudioTest, TimeScaleZeroDoesNotPauseAudio) {
  AudioSource& source = Source("Radio", Clip("tone_half_second.wav"));
  engine.SetTimeScale(0);
  source.Play();
  // The clip ends after its usual 30 frames, although game time stands still.
  Run(29);
  EXPECT_TRUE(source.isPlaying());
  Run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AOneShotStillSoundingKeepsTheSourcePlaying) {
  AudioSource& source = Source("Footsteps", Clip("tone_half_second.wav"));
  source.Play();
  Run(24);  // 0.4 s
  source.PlayOneShot(Clip("tone_half_second.wav"));
  Run(6);  // the clip has ended; the one-shot has 0.4 s to go
  EXPECT_TRUE(source.isPlaying());
  // The one-shot began at frame 24 and lasts 30, so it ends at frame 54; this is frame 53.
  Run(23);
  EXPECT_TRUE(source.isPlaying());
  Run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AOneShotKeepsThePitchItStartedWithAndTheClipFollowsTheSource) {
  AudioSource& source = Source("Footsteps", Clip("tone_half_second.wav"));
  source.setLoop(true);
  source.setPitch(2);
  source.PlayOneShot(Clip("tone_half_second.wav"));  // 0.25 s at pitch 2
  source.setPitch(1);
  Run(15);
  // The source is set to loop, yet it falls silent: looping applies to the clip and not to
  // one-shots.
  EXPECT_FALSE(source.isPlaying());

  source.Play();  // at pitch 1 for 0.25 s, then pitch 2: ends at 0.375 s
  Run(15);
  source.setLoop(false);
  // Half of the clip is left, 0.25 s, which takes 0.125 s at pitch 2. That is 7.5 frames, so it
  // still plays after 7 and has ended after 8.
  source.setPitch(2);
  Run(7);
  EXPECT_TRUE(source.isPlaying());
  Run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
  AudioSource& source = Source("Door", Clip("tone_half_second.wav"));
  source.Play();
  Run(20);
  source.Play();
  // Without the restart the clip would have ended 10 frames after the second Play.
  Run(29);
  EXPECT_TRUE(source.isPlaying());
  Run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ALoopingSourcePlaysUntilStoppedAndStopEndsOneShotsToo) {
  AudioSource& source = Source("Music", Clip("tone_half_second.wav"));
  source.setLoop(true);
  source.Play();
  source.PlayOneShot(Clip("tone_half_second.wav"));
  // Ten seconds, twenty times the clip's length. The first one-shot is long over, so a new one is
  // started to have one sounding when Stop is called.
  Run(600);
  EXPECT_TRUE(source.isPlaying());
  source.PlayOneShot(Clip("tone_half_second.wav"));
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // Another frame shows that the loop does not bring the sound back.
  Run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ADisabledSourceDoesNotPlayAndDisablingSilencesIt) {
  AudioSource& source = Source("Radio", Clip("tone_half_second.wav"));
  source.Play();
  source.setEnabled(false);
  // Disabling takes effect at once, without a frame in between.
  EXPECT_FALSE(source.isPlaying());
  const int errorsBefore = engine.errorCount();
  source.Play();
  source.PlayOneShot(Clip("click.wav"));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(engine.errorCount(), errorsBefore);  // warnings, not errors
}

TEST_F(AudioTest, PlaysWithoutAClipAreIgnored) {
  AudioSource& source = Source("Radio");
  source.Play();
  source.PlayOneShot({});
  Run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ADestroyedSourceLeavesTheModule) {
  AudioSource& source = Source("Radio", Clip("tone_half_second.wav"));
  source.Play();
  EXPECT_EQ(audio.soundingCount(), 1u);
  engine.Destroy(source.gameObject());
  // The count is read after a frame has run, not straight after Destroy.
  Run(1);
  EXPECT_EQ(audio.soundingCount(), 0u);
}

TEST_F(AudioTest, PlaysOneShotsAndStopsReachTheTrace) {
  Mark();  // the trace from here on
  GameObject& player = engine.CreateObject("Player");
  // Made a child so that the trace has to show the whole path, Player/Feet.
  auto& source = engine.CreateObject("Feet", &player).AddComponent<AudioSource>();
  source.setClip(Clip("tone_half_second.wav"));
  source.Play();
  source.PlayOneShot(Clip("click.wav"), 0.5f);
  source.Stop();
  // Compares the whole text, so an extra line or another key order fails too. No frame has run,
  // hence the zeros. The stop line names the source's own clip, not the one-shot's.
  EXPECT_EQ(TraceText(),
            R"({"frame":0,"t":0,"rt":0,"event":"sound","action":"play","source":"Player/Feet","clip":"sounds/tone_half_second.wav"})"
            "\n"
            R"({"frame":0,"t":0,"rt":0,"event":"sound","action":"oneshot","source":"Player/Feet","clip":"sounds/click.wav"})"
            "\n"
            R"({"frame":0,"t":0,"rt":0,"event":"sound","action":"stop","source":"Player/Feet","clip":"sounds/tone_half_second.wav"})"
            "\n");
}

}  // namespace
}  // namespace sd::test
