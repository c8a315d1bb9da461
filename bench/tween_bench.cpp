// One frame of the engine with 200 running tweens, and how many heap allocations a steady
// frame makes: with the tweens running, with every kept tween restarted each frame, and
// with 200 new tweens made and freed each frame.
#include <benchmark/benchmark.h>

#include "bench/support/HeapCounter.h"

#include <cstdlib>
#include <vector>

#include "engine/backend/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"


namespace {

constexpr int kTweens = 200;
constexpr double kFrame = 1.0 / 60;

sd::EngineConfig Config() {
  sd::EngineConfig config;
  config.contentDir = SIXDOORS_SOURCE_CONTENT_DIR;
  return config;
}

// 200 objects, each with a kept scale tween of `duration` seconds.
std::vector<sd::Tween> KeptScaleTweens(sd::Engine& engine, float duration) {
  std::vector<sd::Tween> tweens;
  for (int i = 0; i < kTweens; ++i) {
    sd::GameObject& object = engine.CreateObject("Crosshair" + std::to_string(i));
    tweens.push_back(sd::TweenScale(object.transform(), {4, 4, 4}, duration).SetEase(sd::Ease::InOutSine).SetAutoKill(false));
  }
  return tweens;
}

// Runs the loop, reporting the heap allocations of an average frame.
template <class Fn>
void MeasureFrames(benchmark::State& state, sd::Engine& engine, Fn&& beforeFrame) {
  for (int i = 0; i < 30; ++i) {  // let the slots and free lists reach their size
    beforeFrame();
    engine.Frame(kFrame);
  }
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    beforeFrame();
    engine.Frame(kFrame);
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations());
  state.counters["tweens"] = kTweens;
}

void BM_FrameWith200RunningTweens(benchmark::State& state) {
  sd::Engine engine(Config(), sd::EngineModules());
  auto tweens = KeptScaleTweens(engine, 1e6f);
  MeasureFrames(state, engine, [] {});
}
BENCHMARK(BM_FrameWith200RunningTweens);

void BM_FrameRestarting200KeptTweens(benchmark::State& state) {
  sd::Engine engine(Config(), sd::EngineModules());
  auto tweens = KeptScaleTweens(engine, 0.2f);
  MeasureFrames(state, engine, [&] {
    for (auto& t : tweens) t.Restart();
  });
}
BENCHMARK(BM_FrameRestarting200KeptTweens);

void BM_FrameMaking200FreedTweens(benchmark::State& state) {
  sd::Engine engine(Config(), sd::EngineModules());
  std::vector<sd::Transform*> targets;
  for (int i = 0; i < kTweens; ++i) targets.push_back(&engine.CreateObject("Window" + std::to_string(i)).transform());
  MeasureFrames(state, engine, [&] {
    for (auto* t : targets) sd::TweenScale(*t, {1, 1, 1}, 0.05f);
  });
}
BENCHMARK(BM_FrameMaking200FreedTweens);

}  // namespace

BENCHMARK_MAIN();
