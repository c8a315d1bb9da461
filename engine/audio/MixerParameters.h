#pragma once
// The parameters every audio mixer has: its output level and the reverb on its mixed
// output. Their ranges are those of the EFX reverb they drive on a device.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sd {

enum class MixerParameter {
  MasterVolume,            // decibels: 0 full, -80 silence, +20 the top
  ReverbLevel,             // how loud the reverb is, 0 (none) to 1
  ReverbDecayTime,         // seconds
  ReverbDecayHFRatio,      // high-frequency decay relative to the decay time
  ReverbReflectionsLevel,  // early reflections
  ReverbLateLevel,         // late reverberation
  ReverbDensity,
  ReverbDiffusion,
};
inline constexpr size_t kMixerParameterCount = static_cast<size_t>(MixerParameter::ReverbDiffusion) + 1;

struct MixerParameterInfo {
  std::string_view name;
  float min;
  float max;
  float defaultValue;
};

const MixerParameterInfo& ParameterInfo(MixerParameter p);
std::optional<MixerParameter> FindMixerParameter(std::string_view name);
// "MasterVolume, ReverbLevel, ...", for error messages.
std::string MixerParameterNames();

using MixerValues = std::array<float, kMixerParameterCount>;
MixerValues DefaultMixerValues();

// Decibels to an amplitude factor; -80 dB and below is silence.
float DecibelsToGain(float decibels);

}  // namespace sd
