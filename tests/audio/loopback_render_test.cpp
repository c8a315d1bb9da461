// Renders through OpenAL Soft's loopback device to check that sound really comes out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/OpenALOutput.h"

namespace sd::test {
namespace {

struct Loudness {
  double left = 0;
  double right = 0;
  // Combines the channels as one signal: two equal channels give that same level, and a sound on
  // one side only gives it divided by the square root of 2.
  double both() const { return std::sqrt((left * left + right * right) / 2); }
};

// Root mean square of each channel over frames [from, to).
Loudness Rms(const std::vector<float>& stereo, size_t from, size_t to) {
  Loudness l;
  for (size_t f = from; f < to; ++f) {
    // Samples are interleaved, so frame f has its left sample at 2f and its right one at 2f + 1.
    l.left += stereo[2 * f] * stereo[2 * f];
    l.right += stereo[2 * f + 1] * stereo[2 * f + 1];
  }
  // The range must not be empty, as this count is the divisor.
  const double n = static_cast<double>(to - from);
  return {std::sqrt(l.left / n), std::sqrt(l.right / n)};
}

class LoopbackTest : public AudioTest {
 protected:
  // Initialized after the base class has set up audio and engine, and before any source of a test
  // plays.
  OpenALOutput& output = audio.SetOutput(OpenALOutput::OpenLoopback());
  GameObject& camera = engine.CreateObject("Camera");

  void SetUp() override { camera.AddComponent<AudioListener>(); }

  // Steps one frame, so the play reaches the device, then renders `seconds`.
  std::vector<float> FrameAndRender(double seconds) {
    engine.Frame(kStep);
    // The cast comes before the doubling, so the buffer holds whole left and right pairs even when
    // the seconds do not make a whole number of frames.
    std::vector<float> stereo(2 * static_cast<size_t>(seconds * OpenALOutput::kLoopbackRate));
    // The device moves on by the time rendered, the engine only by its one step: after 0.2 s of
    // sound the engine's clock has advanced by 1/60 s.
    output.Render(stereo);
    return stereo;
  }
  // Counts sample frames of the device, whereas the Frames that AudioTest::Run calls steps the
  // engine.
  static size_t Frames(double seconds) { return static_cast<size_t>(seconds * OpenALOutput::kLoopbackRate); }
};

TEST_F(LoopbackTest, APlayedClipIsHeard) {
  Source("Radio", Clip("tone_half_second.wav")).Play();
  const auto out = FrameAndRender(0.2);
  // The buffer has two samples per frame, so half its size is the number of frames.
  EXPECT_GT(Rms(out, 0, out.size() / 2).both(), 0.05);
}

TEST_F(LoopbackTest, NothingPlayedOrAStoppedClipIsSilent) {
  AudioSource& source = Source("Radio", Clip("tone_half_second.wav"));
  EXPECT_LT(Rms(FrameAndRender(0.1), 0, Frames(0.1)).both(), 1e-6);
  source.Play();
  // Renders some of the clip first, so that Stop has a sounding clip to end.
  FrameAndRender(0.1);
  source.Stop();
  const auto out = FrameAndRender(0.2);
  // OpenAL may fade the stop out over a few milliseconds.
  EXPECT_LT(Rms(out, Frames(0.05), Frames(0.2)).both(), 1e-6);
}

struct SilentCase {
  const char* name;
  float volume;
  float masterDecibels;
  bool mute;
};

// Each row silences the source by one cause alone: its volume, the master volume or mute.
class SilentPlays : public LoopbackTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentPlays, AreNotHeard) {
  AudioSource& source = Source("Radio", Clip("tone_half_second.wav"));
  Ref<AudioMixer> mixer = Mixer("TestMixer.json");
  source.setOutput(Ref<AudioMixerGroup>(mixer->FindGroup("Master"), mixer->life()));
  source.setVolume(GetParam().volume);
  source.setMute(GetParam().mute);
  mixer->SetFloat("MasterVolume", GetParam().masterDecibels);
  source.Play();
  const auto out = FrameAndRender(0.2);
  EXPECT_LT(Rms(out, 0, out.size() / 2).both(), 1e-6);
  EXPECT_TRUE(source.isPlaying());  // silence is not the end of the play
}

INSTANTIATE_TEST_SUITE_P(Audio, SilentPlays,
                         ::testing::Values(SilentCase{"VolumeZero", 0, 0, false}, SilentCase{"MasterAtMinus80", 1, -80, false},
                                           SilentCase{"Muted", 1, 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LoopbackTest, MasterVolumeScalesTheMixersSources) {
  AudioSource& source = Source("Radio", Clip("tone_half_second.wav"));
  Ref<AudioMixer> mixer = Mixer("TestMixer.json");
  // The source plays through Music, not Master, so this also shows that the master volume reaches
  // the other groups.
  source.setOutput(Ref<AudioMixerGroup>(mixer->FindGroup("Music"), mixer->life()));
  source.Play();
  // Measured over the same part of its render as the quieter level below, so that the two can be
  // divided.
  const double full = Rms(FrameAndRender(0.1), Frames(0.05), Frames(0.1)).both();
  mixer->SetFloat("MasterVolume", -20);
  const auto out = FrameAndRender(0.1);
  // After OpenAL's gain ramp (some 40 ms) the level is a tenth.
  EXPECT_NEAR(Rms(out, Frames(0.05), Frames(0.1)).both() / full, 0.1, 0.02);
}

TEST_F(LoopbackTest, AOneShotIsHeardOverTheClip) {
  // The source has no clip of its own; the one-shot brings it. The limit below is lower than for a
  // played clip because the volume is 0.5.
  AudioSource& source = Source("Feet");
  source.PlayOneShot(Clip("tone_half_second.wav"), 0.5f);
  const auto out = FrameAndRender(0.2);
  EXPECT_GT(Rms(out, 0, out.size() / 2).both(), 0.02);
}

TEST_F(LoopbackTest, ASpatialSourceIsHeardOnItsSideOfTheListener) {
  AudioSource& source = Source("Radio", Clip("tone_half_second.wav"));
  source.setSpatialBlend(1);
  source.transform().setPosition({3, 0, 0});  // to the right of a listener facing +z
  source.Play();
  Loudness l = Rms(FrameAndRender(0.1), 0, Frames(0.1));
  // The factor of 2 asks for a clear difference between the sides, not an exact pan.
  EXPECT_GT(l.right, 2 * l.left);

  camera.transform().setEulerAngles({0, 90, 0});  // now facing +x: the source is ahead
  source.transform().setPosition({0, 0, 3});      // and this is to the left
  // Leaves out the first 0.03 s, since the clip was sounding on the right until this move reached
  // the device.
  l = Rms(FrameAndRender(0.1), Frames(0.03), Frames(0.1));
  EXPECT_GT(l.left, 2 * l.right);
}

TEST_F(LoopbackTest, TheHighReverbSnapshotLeavesALongerTailThanTheLow) {
  Ref<AudioMixer> mixer = Mixer("TestMixer.json");
  AudioSource& source = Source("Clap", Clip("click.wav"));
  source.setOutput(Ref<AudioMixerGroup>(mixer->FindGroup("Master"), mixer->life()));

  auto tail = [&](const char* snapshot) {
    // Takes no time, so the snapshot is fully in force before the click plays.
    mixer->TransitionToSnapshot(snapshot, 0);
    source.Play();
    const auto out = FrameAndRender(0.6);
    // Measuring starts 0.15 s after the click has ended, so only reverb can be heard.
    return Rms(out, Frames(0.2), Frames(0.6)).both();  // the click lasts 0.05 s
  };
  // Low comes first, as the long tail of the high snapshot could still ring into a later
  // measurement.
  const double low = tail("LowReverb");
  const double high = tail("HighReverb");
  EXPECT_LT(low, 1e-4);
  EXPECT_GT(high, 1e-3);
}

// Built on AudioTest rather than LoopbackTest, because it opens the default device itself.
TEST_F(AudioTest, TheDefaultDeviceRunsWithoutSoundHardwareAfterOneWarning) {
  Mark();  // the trace from here on
  OpenALOutput& output = audio.SetOutput(OpenALOutput::OpenDefault());
  AudioSource& source = Source("Radio", Clip("tone_half_second.wav"));
  source.Play();
  // The clip lasts 30 frames. It has to end in the engine's time even when no device plays it.
  Run(31);
  EXPECT_FALSE(source.isPlaying());
  // The check above holds on any machine; the warning below is expected only where no device could
  // be opened.
  if (output.audible()) GTEST_SKIP() << "this machine has a sound device: " << output.deviceName();
  const std::string lines = TraceText();
  const auto first = lines.find("no sound device could be opened");
  ASSERT_NE(first, std::string::npos) << lines;
  // Searches on from just past the first match, with a shorter piece of the text, so a second
  // warning would be found.
  EXPECT_EQ(lines.find("no sound device", first + 1), std::string::npos) << lines;
}

}  // namespace
}  // namespace sd::test
