#pragma once
// RIFF/WAVE files as the engine takes them: PCM of 8 or 16 bits, or 32-bit float,
// mono or stereo. Everything becomes interleaved 16-bit samples.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sd {

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved, channels per frame
};

// Throws LoadError starting with `displayName` and saying what is wrong.
WavData ParseWav(std::span<const uint8_t> bytes, const std::string& displayName);
// The same for the file at `path`, which its errors name.
WavData ReadWavFile(const std::string& path);

}  // namespace sd
