#pragma once
// A sound loaded from a WAV file under game/assets. The audio module owns clips (one
// per file); components hold them through Ref<AudioClip>, which scene files give as
// {"asset": "sounds/NAME.wav"}.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace sd {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The asset path, "sounds/NAME.wav"; traces name clips by it.
  const std::string& name() const { return name_; }
  // Seconds at pitch 1.
  double length() const { return length_; }
  int frequency() const { return sampleRate_; }
  int channels() const { return channels_; }
  size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
  // Interleaved 16-bit samples.
  std::span<const int16_t> samples() const { return samples_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<int16_t> samples_;
  double length_;
};

// {"asset": "sounds/NAME.wav"}, or null for none. A missing, unreadable or unsupported
// file is a load error naming the file and the field.
template <>
struct FieldCodec<Ref<AudioClip>> {
  static void Read(const Json& j, Ref<AudioClip>& v, LoadContext& ctx);
  static Json Write(const Ref<AudioClip>& v);
};

}  // namespace sd
