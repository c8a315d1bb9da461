// The desktop's speed: frames a second at 1280x720 with no cap, at each quality level, on
// PlayerTest, and the time from start (the runner's creation: engine,
// window, OpenGL context, shaders, scene) to the first frame on screen. It needs a
// display; on a machine without one:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/normal/bench/desktop_bench --benchmark_min_time=0.01
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/desktop/DesktopError.h"
#include "engine/backend/desktop/DesktopRunner.h"
#include "engine/device/Device.h"

namespace {

const std::string kContent = SIXDOORS_SOURCE_CONTENT_DIR;

sd::DesktopSettings PlayerTestAt720p() {
  sd::DesktopSettings settings;
  settings.run.engine.contentDir = kContent;
  settings.run.engine.project = sd::ProjectSettings::Load(kContent + "/assets/project.json");
  settings.run.scene = "PlayerTest";
  settings.fixedStep = true;
  settings.uncapped = true;
  settings.window.width = 1280;
  settings.window.height = 720;
  return settings;
}

// Null after reporting why the window cannot open.
std::unique_ptr<sd::DesktopRunner> StartPlayerTest(benchmark::State& state) {
  try {
    auto runner = std::make_unique<sd::DesktopRunner>(PlayerTestAt720p());
    runner->Start();
    return runner;
  } catch (const sd::DesktopError& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

void BM_DesktopFrame(benchmark::State& state) {
  auto runner = StartPlayerTest(state);
  if (!runner) return;
  sd::QualitySettings::SetLevel(static_cast<int>(state.range(0)));
  runner->Step();  // the first frame uploads the meshes and makes the render targets
  for (auto _ : state) runner->Step();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DesktopFrame)->ArgName("quality")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto runner = StartPlayerTest(state);
    if (!runner) return;
    runner->Step();
    state.SetIterationTime(runner->firstFrameSeconds());
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
