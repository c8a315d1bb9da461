// The engine core's costs: one frame of 1,000 updating objects with 100 running sequences
// (and the heap allocations such a steady frame makes: the goal is none), and loading a
// scene of 2,000 objects from its file.
#include <benchmark/benchmark.h>

#include "bench/support/HeapCounter.h"
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>

#include "engine/backend/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

// These replace the aligned deletes for the whole program. They give the pointer to std::free, so
// the aligned operator new they are paired with must take its memory from the malloc family, such
// as std::aligned_alloc.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace corebench {

// A trivial per-frame component.
class Spinner : public sd::Component {
  SD_COMPONENT(Spinner)
 public:
  float speed = 90;
  float angle = 0;
  // At the default speed, a step of 1/60 s adds 90 / 60 = 1.5 when time is not scaled.
  void Update() override { angle += speed * sd::Time::deltaTime(); }
};

// The scene file that BigScene writes depends on these names: it asks for the type "Spinner" and
// sets its "speed".
void Spinner::Reflect(sd::TypeBuilder<Spinner>& t) { t.field("speed", &Spinner::speed).state("angle", &Spinner::angle); }
SD_REGISTER_COMPONENT(Spinner)

// Keeps one sequence running: a wait of scaled time, then a frame.
class Pulser : public sd::Component {
  SD_COMPONENT(Pulser)
 public:
  int pulses = 0;
  // One sequence for each Pulser, which is what lets the frame benchmark expect a fixed running
  // count.
  void Start() override { StartSequence(Pulse()); }

 private:
  sd::Sequence Pulse() {
    // Never finishes, so the count of running sequences stays constant. The waits are what hand
    // control back to the engine; at 60 frames a second the first one spans about three frames.
    for (;;) {
      co_await sd::WaitForSeconds(0.05);
      ++pulses;
      co_await sd::WaitForFrame();
    }
  }
};

void Pulser::Reflect(sd::TypeBuilder<Pulser>& t) { t.state("pulses", &Pulser::pulses); }
SD_REGISTER_COMPONENT(Pulser)

sd::EngineConfig BenchConfig(const std::string& contentDir) {
  sd::EngineConfig config;
  config.contentDir = contentDir;
  return config;
}

void BM_Frame1000Objects100Sequences(benchmark::State& state) {
  sd::Engine engine(BenchConfig(SIXDOORS_SOURCE_CONTENT_DIR), sd::EngineModules());
  for (int i = 0; i < 1000; ++i) {
    sd::GameObject& object = engine.CreateObject("Object" + std::to_string(i));
    object.AddComponent<Spinner>();
    // Picks 0, 10, ... 990, which makes 100 of the 1,000 objects.
    if (i % 10 == 0) object.AddComponent<Pulser>();
  }
  // Start calls, first waits and the engine's lists reach their steady sizes.
  for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
  // Without the full 100 sequences the frame would do less work and its time would mislead, so the
  // benchmark reports an error instead.
  if (engine.sequences().runningCount() != 100) state.SkipWithError("the sequences are not running");

  // Taken after the warm-up, so that the growth of lists during the first frames does not count
  // towards the steady figure.
  const long long before = bench::HeapAllocations();
  for (auto _ : state) engine.Frame(1.0 / 60);
  const long long allocations = bench::HeapAllocations() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Frame1000Objects100Sequences);

// A content folder with one scene of 2,000 objects: 400 roots of 4 children, each with a component.
class BigScene {
 public:
  // The process id keeps two runs at the same time from writing into, or deleting, each other's
  // folder.
  BigScene() : dir_(std::filesystem::temp_directory_path() / ("sixdoors_core_bench_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_ / "scenes");
    std::filesystem::create_directories(dir_ / "assets");
    std::filesystem::copy_file(std::string(SIXDOORS_SOURCE_CONTENT_DIR) + "/assets/project.json", dir_ / "assets" / "project.json");
    // The stream is local to the constructor, so it is closed and flushed before the scene can be
    // loaded.
    std::ofstream out(dir_ / "scenes" / "Big.json");
    out << "{\"objects\": [\n";
    // Each pass writes a root and its four children: 400 * 5 = 2,000 objects.
    for (int r = 0; r < 400; ++r) {
      // The comma goes before each entry but the first, as JSON allows none after the last. The
      // modulo keeps angles below 360: root 399 is turned by 39.
      out << (r ? ",\n" : "") << "{\"name\": \"Root" << r << "\", \"position\": [" << r << ", 0, 1], \"rotation\": [0, " << r % 360
          << ", 0], \"components\": [{\"type\": \"Spinner\", \"speed\": " << r << "}], \"children\": [";
      for (int c = 0; c < 4; ++c)
        out << (c ? ", " : "") << "{\"name\": \"Child" << c << "\", \"position\": [0, " << c
            << ", 0], \"scale\": [1, 2, 1], \"components\": [{\"type\": \"Spinner\"}]}";
      out << "]}";
    }
    out << "\n]}\n";
  }
  ~BigScene() {
    // The error_code overload keeps a failed removal from throwing, which would end the program
    // inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string dir() const { return dir_.string(); }

 private:
  std::filesystem::path dir_;
};

void BM_LoadScene2000Objects(benchmark::State& state) {
  // Declared before engine, so the folder is removed only after the last engine is gone.
  const BigScene scene;
  std::unique_ptr<sd::Engine> engine;
  for (auto _ : state) {
    state.PauseTiming();
    // Destroys the old engine before the next is built; assigning alone would have two alive at
    // once. Both steps run with the clock paused, which leaves only the load timed.
    engine.reset();
    engine = std::make_unique<sd::Engine>(BenchConfig(scene.dir()), sd::EngineModules());
    state.ResumeTiming();
    engine->LoadSceneNow("Big");
  }
  // The last object written to the file, so finding it shows that loading reached the end.
  if (!engine->Find("Root399/Child3")) state.SkipWithError("the scene did not load whole");
  state.SetLabel("2000 objects");
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace corebench

BENCHMARK_MAIN();
