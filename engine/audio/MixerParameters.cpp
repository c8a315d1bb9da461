#include "engine/audio/MixerParameters.h"

#include <cmath>

namespace sd {

namespace {
// In the order of MixerParameter. The reverb defaults leave a mixer dry until a snapshot
// gives it a level; the others are the EFX reverb's own defaults.
constexpr std::array<MixerParameterInfo, kMixerParameterCount> kParameters{{
    {"MasterVolume", -80.0f, 20.0f, 0.0f},
    {"ReverbLevel", 0.0f, 1.0f, 0.0f},
    {"ReverbDecayTime", 0.1f, 20.0f, 1.49f},
    {"ReverbDecayHFRatio", 0.1f, 2.0f, 0.83f},
    {"ReverbReflectionsLevel", 0.0f, 3.16f, 0.05f},
    {"ReverbLateLevel", 0.0f, 10.0f, 1.26f},
    {"ReverbDensity", 0.0f, 1.0f, 1.0f},
    {"ReverbDiffusion", 0.0f, 1.0f, 1.0f},
}};
}  // namespace

const MixerParameterInfo& ParameterInfo(MixerParameter p) { return kParameters[static_cast<size_t>(p)]; }

std::optional<MixerParameter> FindMixerParameter(std::string_view name) {
  for (size_t i = 0; i < kParameters.size(); ++i)
    if (kParameters[i].name == name) return static_cast<MixerParameter>(i);
  return std::nullopt;
}

std::string MixerParameterNames() {
  std::string names;
  for (auto& p : kParameters) names += (names.empty() ? "" : ", ") + std::string(p.name);
  return names;
}

MixerValues DefaultMixerValues() {
  MixerValues v{};
  for (size_t i = 0; i < kParameters.size(); ++i) v[i] = kParameters[i].defaultValue;
  return v;
}

float DecibelsToGain(float decibels) {
  if (decibels <= kParameters[0].min) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace sd
