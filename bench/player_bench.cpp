// The player's frame on the PlayerTest scene: walking and turning with the mouse (movement,
// head bob, footsteps, look), the interaction ray, and a zoom toggled every 40 frames; the
// time per frame and the heap allocations such a frame makes once it runs steadily (goal: none).
#include <benchmark/benchmark.h>

#include "bench/support/HeapCounter.h"

#include <cstdlib>

#include "engine/backend/GameRunner.h"
#include "game/Scripts/Player/ZoomManager.h"


namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kZoomEvery = 40;

// The PlayerTest scene, freed, with W held: the player walks a circle while the mouse turns it.
class PlayerScene {
 public:
  PlayerScene() {
    sd::RunSettings settings;
    settings.engine.contentDir = SIXDOORS_SOURCE_CONTENT_DIR;
    settings.engine.project = sd::ProjectSettings::Load(std::string(SIXDOORS_SOURCE_CONTENT_DIR) + "/assets/project.json");
    settings.engine.dataDir = "/nonexistent/sixdoors-bench";  // the player saves nothing
    settings.scene = "PlayerTest";
    runner_ = std::make_unique<sd::GameRunner>(settings);
    runner_->Start();
    engine().pendingInput().push_back({sd::InputEvent::Kind::KeyDown, "W"});
    zoom_ = engine().Find("Player/ZoomManager")->GetComponent<ZoomManager>();
    // Warm up past the start, through several zoom toggles and footsteps, so every buffer has grown.
    for (int i = 0; i < 600; ++i) Frame();
  }

  sd::Engine& engine() { return runner_->engine(); }

  void Frame() {
    engine().pendingInput().push_back({sd::InputEvent::Kind::MouseMove, {}, {6, 0}});
    if (++frames_ % kZoomEvery == 0) zoom_->OnClick_Zoom();
    engine().Frame(kStep);
  }

 private:
  std::unique_ptr<sd::GameRunner> runner_;
  ZoomManager* zoom_ = nullptr;
  long long frames_ = 0;
};

void BM_PlayerFrame(benchmark::State& state) {
  PlayerScene scene;
  long long frames = 0;
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    scene.Frame();
    ++frames;
  }
  const long long allocations = bench::HeapAllocations() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  state.counters["allocs_total"] = static_cast<double>(allocations);
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
