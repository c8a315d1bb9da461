/*
 * Works out a clip's length from its samples, and turns clip fields of scene files into clips
 * loaded through the audio system and back into asset paths.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace sd {

// length_ must stay declared after samples_ and channels_, since frames() reads both: 88200
// samples in 2 channels at 44100 Hz are 44100 frames, or 1 second.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)),
      length_(static_cast<double>(frames()) / sampleRate) {}

void FieldCodec<Ref<AudioClip>>::Read(const Json& j, Ref<AudioClip>& v, LoadContext& ctx) {
  if (j.is_null()) return void(v = {});
  if (!j.is_object() || j.size() != 1 || !j.contains("asset") || !j["asset"].is_string())
    ctx.Fail("expected an audio clip {\"asset\": \"sounds/NAME.wav\"} or null, got " + Excerpt(j));
  const std::string relative = j["asset"].get<std::string>();
  const std::string path = ctx.AssetPath(relative);
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) ctx.Fail("audio clips load only while the engine runs");
  try {
    v = engine->module<AudioSystem>().LoadClip(path, relative);
  } catch (const LoadError& e) {
    // Failing again through the context adds the field to the error.
    ctx.Fail(e.what());
  }
}

Json FieldCodec<Ref<AudioClip>>::Write(const Ref<AudioClip>& v) {
  if (!v.alive()) return nullptr;
  return Json{{"asset", v->name()}};
}

}  // namespace sd
