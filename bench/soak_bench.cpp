// An hour of play on the Game scene, headless, with a random player: keys held and let go,
// the mouse turning, clicks anywhere on the screen, and pauses with no input. It must log no
// error, and its memory must stay flat: the peak resident size after 60 simulated minutes
// against the peak after 10 (peak_mb_10min, peak_mb_60min, growth_mb); minutes is how long
// it played (less than 60 only if the game quit).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <random>

#include "engine/backend/GameRunner.h"

namespace {

constexpr double kStep = 1.0 / 60;
constexpr long long kFramesPerMinute = 60 * 60;

double PeakResidentMb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One random player's input for a frame, queued on the engine.
class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed) : random_(seed) {}

  void Act(sd::Engine& engine) {
    auto& input = engine.pendingInput();
    if (pause_ > 0) {
      --pause_;
      return;
    }
    const int roll = Uniform(0, 99);
    if (roll < 8) {
      const std::string key = kKeys[static_cast<size_t>(Uniform(0, static_cast<int>(kKeys.size()) - 1))];
      input.push_back({Uniform(0, 1) ? sd::InputEvent::Kind::KeyDown : sd::InputEvent::Kind::KeyUp, key});
    } else if (roll < 60) {
      input.push_back({sd::InputEvent::Kind::MouseMove, {}, {static_cast<float>(Uniform(-20, 20)), static_cast<float>(Uniform(-8, 8))}});
    } else if (roll < 63) {
      const sd::Vec2 at{static_cast<float>(Uniform(0, 1279)), static_cast<float>(Uniform(0, 719))};
      input.push_back({sd::InputEvent::Kind::Pointer, {}, at});
      input.push_back({sd::InputEvent::Kind::MouseDown, "left", at});
      input.push_back({sd::InputEvent::Kind::MouseUp, "left", at});
    } else if (roll < 64) {
      pause_ = Uniform(30, 600);  // half a second to ten seconds of nothing
    }
  }

 private:
  static constexpr std::array<const char*, 10> kKeys = {"W", "A", "S", "D", "Space", "Left Shift", "C", "Left Ctrl", "Tab", "E"};
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::mt19937 random_;
  int pause_ = 0;
};

void BM_GameSoakOneHour(benchmark::State& state) {
  for (auto _ : state) {
    sd::RunSettings settings;
    settings.engine.contentDir = SIXDOORS_SOURCE_CONTENT_DIR;
    settings.engine.project = sd::ProjectSettings::Load(std::string(SIXDOORS_SOURCE_CONTENT_DIR) + "/assets/project.json");
    settings.engine.dataDir = "/nonexistent/sixdoors-bench";  // saves stay in memory
    settings.scene = "Game";
    sd::GameRunner runner(settings);
    runner.Start();
    sd::Engine& engine = runner.engine();
    RandomPlayer player(7);
    double peakAt10 = 0;
    long long frame = 1;
    for (; frame <= 60 * kFramesPerMinute && !engine.quitRequested(); ++frame) {
      player.Act(engine);
      engine.Frame(kStep);
      if (frame == 10 * kFramesPerMinute) peakAt10 = PeakResidentMb();
    }
    const double peakAt60 = PeakResidentMb();
    state.counters["peak_mb_10min"] = peakAt10;
    state.counters["peak_mb_60min"] = peakAt60;
    state.counters["growth_mb"] = peakAt60 - peakAt10;
    state.counters["minutes"] = static_cast<double>(frame - 1) / kFramesPerMinute;
    state.counters["errors"] = engine.errorCount();
    if (engine.errorCount() != 0) state.SkipWithError("the run logged errors");
  }
}
BENCHMARK(BM_GameSoakOneHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
