// One frame with 64 playing sources, headless and into the loopback device, and the
// heap allocations each steady frame makes (the goal is none).
#include <benchmark/benchmark.h>

#include "bench/support/HeapCounter.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/backend/EngineModules.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALOutput.h"


namespace {

constexpr int kSources = 64;
constexpr double kStep = 1.0 / 60.0;

// A second of a 440 Hz tone, made in memory so the benchmark needs no sound file.
std::vector<int16_t> Tone() {
  // One second holds exactly 440 whole periods, so the looped clip joins its own start without a
  // jump. The peak of 8000 stays well inside the 16-bit range.
  std::vector<int16_t> samples(48000);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / 48000));
  return samples;
}

// A scene of looping sources on a ring, ready to step. Members initialise in declaration order, so
// engine must stay ahead of audio, which is fetched from it. The sources are given the address of
// clip, so a Scene must not be moved.
struct Scene {
  enum class Output { None, Loopback };

  sd::Engine engine{Config(), sd::EngineModules()};
  sd::AudioSystem& audio = engine.module<sd::AudioSystem>();
  sd::LifeToken life = std::make_shared<sd::Life>();
  sd::AudioClip clip{"sounds/tone.wav", 48000, 1, Tone()};
  sd::OpenALOutput* output = nullptr;
  std::vector<sd::AudioSource*> sources;
  // 48000 / 60 = 800 samples for each of two channels; a different kStep needs a different size.
  std::vector<float> rendered = std::vector<float>(2 * 800);  // one frame at 48 kHz

  static sd::EngineConfig Config() {
    sd::EngineConfig config;
    config.contentDir = SIXDOORS_SOURCE_CONTENT_DIR;
    return config;
  }

  explicit Scene(Output kind) {
    // Set before the sources play, so that they start on the loopback device. For None, output
    // stays null and Frame renders nothing.
    if (kind == Output::Loopback) output = &audio.SetOutput(sd::OpenALOutput::OpenLoopback());
    auto mixer = audio.LoadMixer(std::string(SIXDOORS_SOURCE_CONTENT_DIR) + "/assets/audio/MainMixer.json", "audio/MainMixer.json");
    engine.CreateObject("Camera").AddComponent<sd::AudioListener>();
    for (int i = 0; i < kSources; ++i) {
      auto& source = engine.CreateObject("Source" + std::to_string(i)).AddComponent<sd::AudioSource>();
      // Spreads the sources evenly, 360 / 64 = 5.625 degrees apart, on a circle of radius 10;
      // source 16 lands at about (0, 0, 10).
      const float angle = static_cast<float>(i) * 6.2831853f / kSources;
      source.transform().setPosition({10 * std::cos(angle), 0, 10 * std::sin(angle)});
      source.setClip(sd::Ref<sd::AudioClip>(&clip, life));
      source.setOutput(sd::Ref<sd::AudioMixerGroup>(mixer->FindGroup("Effects"), mixer->life()));
      source.setSpatialBlend(1);
      // The clip lasts 60 frames and the warm-up alone takes 120, so without looping the sources
      // would have ended before the measurement.
      source.setLoop(true);
      source.Play();
      sources.push_back(&source);
    }
  }

  void Frame() {
    engine.Frame(kStep);
    // A loopback device has no hardware pulling sound from it, so mixing happens only when it is
    // asked for, here one frame's worth.
    if (output) output->Render(rendered);
  }
};

// Steps the scene inside the timed loop and reports allocations per frame. With restartEveryFrame,
// Play is called on each source before each step, so the cost of restarting is measured too.
void RunFrames(benchmark::State& state, Scene& scene, bool restartEveryFrame) {
  auto frame = [&] {
    if (restartEveryFrame)
      for (auto* source : scene.sources) source->Play();
    scene.Frame();
  };
  for (int i = 0; i < 120; ++i) frame();  // warm up: every buffer at its steady size
  long long allocations = 0;
  for (auto _ : state) {
    // Read right around the frame, so that allocations made elsewhere in the loop are not counted.
    const long long before = bench::HeapAllocations();
    frame();
    allocations += bench::HeapAllocations() - before;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  // Lets the reader see whether the sources were really sounding after the last frame, and so what
  // the time stands for.
  state.counters["sounding"] = static_cast<double>(scene.audio.soundingCount());
}

// Building the scene and warming it up happen before the state loop starts the clock, here and in
// the two benchmarks below.
void BM_Frame64PlayingSources_Headless(benchmark::State& state) {
  Scene scene(Scene::Output::None);
  RunFrames(state, scene, false);
}

void BM_Frame64PlayingSources_Loopback(benchmark::State& state) {
  Scene scene(Scene::Output::Loopback);
  RunFrames(state, scene, false);
}

void BM_Frame64SourcesRestarted_Loopback(benchmark::State& state) {
  Scene scene(Scene::Output::Loopback);
  RunFrames(state, scene, true);
}

BENCHMARK(BM_Frame64PlayingSources_Headless);
BENCHMARK(BM_Frame64PlayingSources_Loopback);
BENCHMARK(BM_Frame64SourcesRestarted_Loopback);

}  // namespace

BENCHMARK_MAIN();
