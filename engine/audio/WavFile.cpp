/*
 * Turns the bytes of a RIFF/WAVE file into interleaved 16-bit samples. ParseWav walks the chunks,
 * keeping the format fields and a view of the sample bytes, and judges the format only after the
 * walk, so the two chunks may come in either order. Its checks are what let ConvertSample read
 * through a bare pointer without a length. ReadWavFile loads the whole file and passes its path on
 * as the name for errors.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Errors.h"
#include "engine/core/FileContents.h"

namespace sd {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// The top byte is widened to unsigned before its shift, because as an int a value of 128 or more
// would reach the sign bit.
uint32_t U32(const uint8_t* p) { return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<uint32_t>(p[3]) << 24; }

struct Format {
  uint16_t code = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
};

// Needs a format that has passed ParseWav's checks, since whatever is neither float nor 8-bit is
// read as 16-bit. Float 1.0 becomes 32767 and -1.0 becomes -32767, with louder values clamped and
// NaN or infinity turned to silence before the rounding. For 8-bit input, 0 becomes -32768, 128
// becomes 0 and 255 becomes 32512.
int16_t ConvertSample(const uint8_t* p, const Format& f) {
  if (f.code == kFormatFloat) {
    float v;
    std::memcpy(&v, p, sizeof v);
    if (!std::isfinite(v)) v = 0;
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
  }
  if (f.bits == 8) return static_cast<int16_t>((p[0] - 128) * 256);  // 8-bit PCM is unsigned
  return static_cast<int16_t>(U16(p));
}

}  // namespace

WavData ParseWav(std::span<const uint8_t> b, const std::string& name) {
  auto fail = [&](const std::string& why) -> void { throw LoadError(name + ": " + why); };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    fail("not a WAV file (no RIFF/WAVE header)");

  Format f;
  bool haveFormat = false;
  std::span<const uint8_t> data;
  bool haveData = false;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const std::string id(reinterpret_cast<const char*>(b.data() + pos), 4);
    const uint32_t size = U32(b.data() + pos + 4);
    pos += 8;
    // The loop condition keeps pos within the file, so this subtraction cannot wrap, whatever size
    // the chunk claims.
    if (size > b.size() - pos) fail("its \"" + id + "\" chunk runs past the end of the file (truncated?)");
    const uint8_t* c = b.data() + pos;
    if (id == "fmt ") {
      if (size < 16) fail("its format chunk is too short");
      f = {U16(c), U16(c + 2), U32(c + 4), U16(c + 12), U16(c + 14)};
      // The extensible header names the real format in the first two bytes of its sub-format.
      if (f.code == kFormatExtensible && size >= 26) f.code = U16(c + 24);
      haveFormat = true;
    } else if (id == "data") {
      data = b.subspan(pos, size);
      haveData = true;
    }
    // A chunk of 5 bytes moves pos by 6. If the last chunk is odd and lacks its padding, pos ends
    // one past the file and the loop stops.
    pos += size + (size & 1u);  // chunks are padded to even sizes
  }
  if (!haveFormat) fail("no format chunk");
  if (!haveData) fail("no data chunk");
  if (f.code != kFormatPcm && f.code != kFormatFloat)
    fail("sample format " + std::to_string(f.code) + " is not supported (8- or 16-bit PCM, or 32-bit float)");
  if (f.code == kFormatPcm && f.bits != 8 && f.bits != 16)
    fail(std::to_string(f.bits) + "-bit PCM is not supported (8 or 16 bits)");
  if (f.code == kFormatFloat && f.bits != 32) fail(std::to_string(f.bits) + "-bit float is not supported (32 bits)");
  if (f.channels != 1 && f.channels != 2)
    fail(std::to_string(f.channels) + " channels are not supported (mono or stereo)");
  if (f.sampleRate < 1000 || f.sampleRate > 192000)
    fail("sample rate " + std::to_string(f.sampleRate) + " Hz is not supported (1000 to 192000)");
  const size_t bytesPerSample = f.bits / 8u;
  // Also keeps the division below from dividing by zero, as channels and bytes per sample are both
  // at least 1 here.
  if (f.blockAlign != f.channels * bytesPerSample) fail("its block size does not match its channels and bits");
  // Rounds down, so a partial frame at the end is dropped: 10 bytes of 16-bit stereo, 4 bytes a
  // frame, give 2 frames.
  const size_t frames = data.size() / f.blockAlign;
  if (frames == 0) fail("holds no samples");

  WavData out;
  out.sampleRate = static_cast<int>(f.sampleRate);
  out.channels = f.channels;
  out.samples.resize(frames * f.channels);
  for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = ConvertSample(data.data() + i * bytesPerSample, f);
  return out;
}

WavData ReadWavFile(const std::string& path) {
  // Far beyond any sound of ours; it bounds what a wrong path (a device, a pipe) makes us read.
  constexpr size_t kMaxWavBytes = 256u << 20;
  const std::string bytes = ReadFileContents(path, kMaxWavBytes);
  return ParseWav({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, path);
}

}  // namespace sd
