// A footstep through the game's own mixer (game/assets/audio/MainMixer.json), rendered by
// OpenAL Soft's loopback device: heard at full volume, silent with MasterVolume at -80 dB.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/OpenALOutput.h"

namespace sd::test {
namespace {

struct MasterCase {
  const char* name;
  float masterDecibels;
  bool heard;
};

class GameMixerFootstep : public AudioTest, public ::testing::WithParamInterface<MasterCase> {};

TEST_P(GameMixerFootstep, IsHeardUnlessTheMasterVolumeIsDown) {
  // The loopback device plays nothing by itself; it produces samples only when Render is called.
  OpenALOutput& output = audio.SetOutput(OpenALOutput::OpenLoopback());
  engine.CreateObject("Camera").AddComponent<AudioListener>();
  Ref<AudioMixer> mixer =
      audio.LoadMixer(std::string(SIXDOORS_SOURCE_CONTENT_DIR) + "/assets/audio/MainMixer.json", "audio/MainMixer.json");
  AudioSource& feet = Source("Feet");
  // The group comes out of the mixer, so its Ref is built on the mixer's life() and not on one of
  // its own.
  feet.setOutput(Ref<AudioMixerGroup>(mixer->FindGroup("Effects"), mixer->life()));
  ASSERT_TRUE(mixer->SetFloat("MasterVolume", GetParam().masterDecibels));
  feet.PlayOneShot(Clip("pcm16_mono.wav"));
  // The play and the volume reach the device during a frame, so one has to run before rendering.
  engine.Frame(kStep);

  // Two samples per frame, left and right.
  std::vector<float> stereo(2 * OpenALOutput::kLoopbackRate / 10);  // 0.1 s
  output.Render(stereo);
  double sum = 0;
  for (float s : stereo) sum += static_cast<double>(s) * s;
  const double rms = std::sqrt(sum / static_cast<double>(stereo.size()));
  // The silent limit tells silence from mere quiet: a gain of 0.0001 on a footstep louder than
  // 0.01 would still leave more than 1e-6.
  if (GetParam().heard) EXPECT_GT(rms, 0.01);
  else EXPECT_LT(rms, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Audio, GameMixerFootstep,
                         ::testing::Values(MasterCase{"FullVolume", 0, true}, MasterCase{"MasterAtMinus80", -80, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sd::test
