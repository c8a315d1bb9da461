#pragma once
// An audio mixer: an asset file (game/assets/audio/NAME.json) with groups that sources
// send to, parameters exposed to code by name ("MasterVolume", in decibels) and
// snapshots of parameter values that the mixer blends between over a given time.
#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/MixerParameters.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace sd {

class AudioMixer;

// A named set of parameter values; the mixer moves to it with TransitionTo.
class AudioMixerSnapshot {
 public:
  AudioMixerSnapshot(AudioMixer& mixer, std::string name, const MixerValues& values)
      : mixer_(mixer), name_(std::move(name)), values_(values) {}
  const std::string& name() const { return name_; }
  AudioMixer& audioMixer() const { return mixer_; }
  const MixerValues& values() const { return values_; }
  // Blends the mixer's parameters to this snapshot, reached after `seconds`.
  void TransitionTo(float seconds);

 private:
  AudioMixer& mixer_;
  std::string name_;
  MixerValues values_;
};

// Where a source's sound goes: every group of a mixer plays through its level and reverb.
class AudioMixerGroup {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  AudioMixer& audioMixer() const { return mixer_; }

 private:
  AudioMixer& mixer_;
  std::string name_;
};

class AudioMixer {
 public:
  enum class TimeMode { Scaled, Unscaled };

  // Reads a mixer file (the format is in docs/formats.md); throws LoadError naming the
  // file and what is wrong. `name` is the asset path.
  static std::unique_ptr<AudioMixer> Load(const std::string& path, std::string name, LifeToken life, int index);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // The asset path, "audio/NAME.json".
  const std::string& name() const { return name_; }
  // Sets an exposed parameter, clamped to its range; from then on snapshots leave it alone.
  // False (and a warning, once per name) when no parameter of that name is exposed.
  bool SetFloat(std::string_view parameter, float value);
  // The current value of an exposed parameter; false when none of that name is exposed.
  bool GetFloat(std::string_view parameter, float& value) const;
  // False (and a warning) when the mixer has no snapshot of that name.
  bool TransitionToSnapshot(std::string_view snapshot, float seconds);
  void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);

  float value(MixerParameter p) const { return values_[static_cast<size_t>(p)]; }
  const MixerValues& values() const { return values_; }
  AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
  AudioMixerGroup* FindGroup(std::string_view name) const;
  const LifeToken& life() const { return life_; }
  // Its place among the engine's mixers, for the audio output.
  int index() const { return index_; }

  // Moves a running transition on by the frame's times.
  void Advance(double scaledDelta, double realDelta);

 private:
  AudioMixer(std::string name, LifeToken life, int index) : name_(std::move(name)), life_(std::move(life)), index_(index) {}
  void Warn(std::string_view what, std::string_view name) const;

  std::string name_;
  LifeToken life_;
  int index_;
  TimeMode timeMode_ = TimeMode::Scaled;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
  std::bitset<kMixerParameterCount> exposed_;
  std::bitset<kMixerParameterCount> setByCode_;
  MixerValues values_{};
  MixerValues from_{};
  const AudioMixerSnapshot* target_ = nullptr;
  double elapsed_ = 0;
  double duration_ = 0;
  mutable std::vector<std::string> warned_;
};

// {"asset": "audio/NAME.json"}, with "snapshot": NAME or "group": NAME for those; null
// for none. A bad file or an unknown name is a load error naming the file and the field.
template <>
struct FieldCodec<Ref<AudioMixer>> {
  static void Read(const Json& j, Ref<AudioMixer>& v, LoadContext& ctx);
  static Json Write(const Ref<AudioMixer>& v);
};
template <>
struct FieldCodec<Ref<AudioMixerSnapshot>> {
  static void Read(const Json& j, Ref<AudioMixerSnapshot>& v, LoadContext& ctx);
  static Json Write(const Ref<AudioMixerSnapshot>& v);
};
template <>
struct FieldCodec<Ref<AudioMixerGroup>> {
  static void Read(const Json& j, Ref<AudioMixerGroup>& v, LoadContext& ctx);
  static Json Write(const Ref<AudioMixerGroup>& v);
};

}  // namespace sd
