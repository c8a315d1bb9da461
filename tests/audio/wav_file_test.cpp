/*
 * Tests the WAV reader at two levels. Whole fixture files go through the clip loader of AudioTest:
 * one table lists files that must load with a given shape, another files that must fail with a
 * LoadError. Small files laid out as bytes go straight to ParseWav, which pins exact sample values
 * where the fixture files are checked only by their peak. A last test holds the loader to one clip
 * per file.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Errors.h"

namespace sd::test {
namespace {

struct GoodWav {
  const char* file;
  int channels;
  double length;
};

class WavFormats : public AudioTest, public ::testing::WithParamInterface<GoodWav> {};

TEST_P(WavFormats, LoadWithTheirLength) {
  const GoodWav& c = GetParam();
  Ref<AudioClip> clip = Clip(c.file);
  EXPECT_EQ(clip->name(), std::string("sounds/") + c.file);
  EXPECT_EQ(clip->channels(), c.channels);
  EXPECT_EQ(clip->frequency(), 8000);
  // The tolerance is far below one sample frame, which lasts 0.000125 s at 8000 Hz, so a single
  // lost frame fails.
  EXPECT_NEAR(clip->length(), c.length, 1e-9);
  // Each file holds a 440 Hz sine at half scale (or more): some sample is near its peak.
  int16_t peak = 0;
  for (int16_t s : clip->samples()) peak = std::max<int16_t>(peak, s);
  // Half scale is 16384; the bound lies a little lower because no sample need fall on the very top
  // of the wave.
  EXPECT_GT(peak, 16000);
}

INSTANTIATE_TEST_SUITE_P(Audio, WavFormats,
                         ::testing::Values(GoodWav{"tone_half_second.wav", 1, 0.5}, GoodWav{"pcm16_mono.wav", 1, 0.2},
                                           GoodWav{"pcm16_stereo.wav", 2, 0.1}, GoodWav{"float_mono.wav", 1, 0.1},
                                           GoodWav{"extensible_pcm16.wav", 1, 0.1}));

TEST(WavFile, EightBitSilenceIsZeroAndSixteenBitKeepsSign) {
  // 8-bit samples are unsigned around 128; 16-bit ones are signed.
  const uint8_t header8[] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                             1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x40, 0x1f, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 3, 0, 0, 0,
                             128, 255, 0};
  const WavData eight = ParseWav(header8, "eight.wav");
  // Stops the test here on a wrong count, since the lines below index the samples.
  ASSERT_EQ(eight.samples.size(), 3u);
  EXPECT_EQ(eight.samples[0], 0);
  // (255 - 128) * 256 = 32512, so the loudest positive 8-bit sample stays short of 32767, while 0
  // reaches -32768 exactly.
  EXPECT_EQ(eight.samples[1], 127 * 256);
  EXPECT_EQ(eight.samples[2], -128 * 256);

  const uint8_t header16[] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                              1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 4, 0, 0, 0,
                              0x00, 0x80, 0xff, 0x7f};
  const WavData sixteen = ParseWav(header16, "sixteen.wav");
  ASSERT_EQ(sixteen.samples.size(), 2u);
  EXPECT_EQ(sixteen.samples[0], -32768);
  EXPECT_EQ(sixteen.samples[1], 32767);
}

struct BadWav {
  const char* file;
  const char* why;
};

class BrokenWavs : public AudioTest, public ::testing::WithParamInterface<BadWav> {};

TEST_P(BrokenWavs, AreLoadErrorsNamingTheFile) {
  const BadWav& c = GetParam();
  try {
    Clip(c.file);
    FAIL() << c.file << " loaded";
  } catch (const LoadError& e) {
    const std::string what = e.what();
    // The error gives the path with assets/ in front, which the name of a loaded clip leaves out.
    EXPECT_NE(what.find(std::string("assets/sounds/") + c.file), std::string::npos) << what;
    EXPECT_NE(what.find(c.why), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Audio, BrokenWavs,
                         ::testing::Values(BadWav{"not_a_wav.wav", "not a WAV file"}, BadWav{"truncated.wav", "truncated"},
                                           BadWav{"adpcm.wav", "sample format 2 is not supported"},
                                           BadWav{"pcm24.wav", "24-bit PCM is not supported"},
                                           BadWav{"six_channels.wav", "6 channels"},
                                           BadWav{"no_samples.wav", "no samples"}, BadWav{"no_data.wav", "no data chunk"},
                                           BadWav{"missing.wav", "not found"}));

TEST_F(AudioTest, ClipsAreLoadedOncePerFile) {
  // Compares addresses, not contents: a second load would give another object with equal samples.
  EXPECT_EQ(Clip("click.wav").raw(), Clip("click.wav").raw());
}

}  // namespace
}  // namespace sd::test
