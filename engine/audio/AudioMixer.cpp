/*
 * Holds a mixer's current parameter values, which change either directly through SetFloat or by a
 * transition toward a snapshot. TransitionTo records the starting values and the target, and each
 * Advance blends between them until the time is up. Parameters set by code are marked and left out
 * of that blend. The field codecs load a mixer through the audio system, then look up its
 * snapshots and groups by name.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace sd {

void AudioMixerSnapshot::TransitionTo(float seconds) { mixer_.TransitionTo(*this, seconds); }

// Logs once for each pair of kind and name, so a call repeated every frame does not flood the log.
// The pair is recorded even when there is no engine to log it.
void AudioMixer::Warn(std::string_view what, std::string_view name) const {
  const std::string key = std::string(what) + '\n' + std::string(name);
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  if (Engine* engine = Engine::CurrentOrNull())
    engine->Log(LogLevel::Warning, "AudioMixer " + name_ + " has no " + std::string(what) + " \"" + std::string(name) + "\"");
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  const auto p = FindMixerParameter(parameter);
  if (!p || !exposed_[static_cast<size_t>(*p)]) {
    Warn("exposed parameter", parameter);
    return false;
  }
  // NaN would fail both of std::clamp's comparisons and be stored, so it is refused here, without
  // a warning.
  if (std::isnan(value)) return false;
  const MixerParameterInfo& info = ParameterInfo(*p);
  values_[static_cast<size_t>(*p)] = std::clamp(value, info.min, info.max);
  // This takes effect during a running transition too: the parameter drops out at once while the
  // others move on.
  setByCode_[static_cast<size_t>(*p)] = true;
  return true;
}

// Unlike SetFloat this gives no warning; on false, `value` is left as it was.
bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
  const auto p = FindMixerParameter(parameter);
  if (!p || !exposed_[static_cast<size_t>(*p)]) return false;
  value = values_[static_cast<size_t>(*p)];
  return true;
}

bool AudioMixer::TransitionToSnapshot(std::string_view snapshot, float seconds) {
  const AudioMixerSnapshot* s = FindSnapshot(snapshot);
  if (!s) {
    Warn("snapshot", snapshot);
    return false;
  }
  TransitionTo(*s, seconds);
  return true;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
  // Starting from the present values, not from the old target, lets a new transition take over
  // from a half-finished one without a jump.
  from_ = values_;
  // Only the address is kept, so the snapshot has to outlive the transition; the mixer's own
  // snapshots do.
  target_ = &snapshot;
  elapsed_ = 0;
  duration_ = std::max(0.0f, seconds);
  Advance(0, 0);  // a transition of no time is there at once
}

void AudioMixer::Advance(double scaledDelta, double realDelta) {
  if (!target_) return;
  elapsed_ += timeMode_ == TimeMode::Scaled ? scaledDelta : realDelta;
  // The slack lets summed frame times that fall just short still finish on time. It also makes a
  // duration of 0 count as done, so the division below is not reached with zero.
  const bool done = elapsed_ + 1e-9 >= duration_;
  const float t = done ? 1.0f : static_cast<float>(elapsed_ / duration_);
  // With a duration of 2 and 0.5 elapsed, t is 0.25, and a value going from -20 to 0 stands at
  // -15.
  const MixerValues& to = target_->values();
  for (size_t i = 0; i < kMixerParameterCount; ++i)
    if (!setByCode_[i]) values_[i] = from_[i] + (to[i] - from_[i]) * t;
  if (done) target_ = nullptr;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
  for (auto& s : snapshots_)
    if (s->name() == name) return s.get();
  return nullptr;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (auto& g : groups_)
    if (g->name() == name) return g.get();
  return nullptr;
}

// ---- scene fields ----------------------------------------------------------

namespace {

// The mixer named by {"asset": PATH, ...}; `key` is the one further key the field takes.
AudioMixer& ReadMixerAsset(const Json& j, LoadContext& ctx, const char* key, const char* expected) {
  // The exact count turns away extra keys: a group field holds "asset" and "group" and nothing
  // else.
  const size_t keys = key ? 2 : 1;
  if (!j.is_object() || j.size() != keys || !j.contains("asset") || !j["asset"].is_string() ||
      (key && (!j.contains(key) || !j[key].is_string())))
    ctx.Fail(std::string("expected ") + expected + " or null, got " + Excerpt(j));
  const std::string relative = j["asset"].get<std::string>();
  const std::string path = ctx.AssetPath(relative);
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) ctx.Fail("audio mixers load only while the engine runs");
  try {
    return *engine->module<AudioSystem>().LoadMixer(path, relative);
  } catch (const LoadError& e) {
    ctx.Fail(e.what());
  }
}

}  // namespace

void FieldCodec<Ref<AudioMixer>>::Read(const Json& j, Ref<AudioMixer>& v, LoadContext& ctx) {
  if (j.is_null()) return void(v = {});
  AudioMixer& mixer = ReadMixerAsset(j, ctx, nullptr, "an audio mixer {\"asset\": \"audio/NAME.json\"}");
  v = Ref<AudioMixer>(&mixer, mixer.life());
}

Json FieldCodec<Ref<AudioMixer>>::Write(const Ref<AudioMixer>& v) {
  if (!v.alive()) return nullptr;
  return Json{{"asset", v->name()}};
}

void FieldCodec<Ref<AudioMixerSnapshot>>::Read(const Json& j, Ref<AudioMixerSnapshot>& v, LoadContext& ctx) {
  if (j.is_null()) return void(v = {});
  AudioMixer& mixer =
      ReadMixerAsset(j, ctx, "snapshot", "a mixer snapshot {\"asset\": \"audio/NAME.json\", \"snapshot\": NAME}");
  const std::string name = j["snapshot"].get<std::string>();
  AudioMixerSnapshot* snapshot = mixer.FindSnapshot(name);
  if (!snapshot) ctx.Fail("the mixer " + mixer.name() + " has no snapshot \"" + name + "\"");
  // The mixer owns its snapshots and they have no life token of their own, so the Ref goes by the
  // mixer's.
  v = Ref<AudioMixerSnapshot>(snapshot, mixer.life());
}

Json FieldCodec<Ref<AudioMixerSnapshot>>::Write(const Ref<AudioMixerSnapshot>& v) {
  if (!v.alive()) return nullptr;
  // Read needs the mixer's path as well as the name to find the snapshot again.
  return Json{{"asset", v->audioMixer().name()}, {"snapshot", v->name()}};
}

void FieldCodec<Ref<AudioMixerGroup>>::Read(const Json& j, Ref<AudioMixerGroup>& v, LoadContext& ctx) {
  if (j.is_null()) return void(v = {});
  AudioMixer& mixer = ReadMixerAsset(j, ctx, "group", "a mixer group {\"asset\": \"audio/NAME.json\", \"group\": NAME}");
  const std::string name = j["group"].get<std::string>();
  AudioMixerGroup* group = mixer.FindGroup(name);
  if (!group) ctx.Fail("the mixer " + mixer.name() + " has no group \"" + name + "\"");
  v = Ref<AudioMixerGroup>(group, mixer.life());
}

Json FieldCodec<Ref<AudioMixerGroup>>::Write(const Ref<AudioMixerGroup>& v) {
  if (!v.alive()) return nullptr;
  return Json{{"asset", v->audioMixer().name()}, {"group", v->name()}};
}

}  // namespace sd
