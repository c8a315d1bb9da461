// One game frame of physics work: 1,000 ray casts and one character move in a level of
// 500 boxes (20 of them trigger zones), and the heap allocations such a frame makes once
// it runs steadily (goal: none).
#include <benchmark/benchmark.h>

#include "bench/support/HeapCounter.h"

#include <cmath>
#include <cstdlib>

#include "engine/backend/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PrimitiveColliders.h"


namespace sd {
namespace {

constexpr int kRays = 1000;
constexpr float kDt = 1.0f / 60;

// What a frame of play asks of physics: the rays, then the player's walk.
class PhysicsLoad : public Component {
  SD_COMPONENT(PhysicsLoad)
 public:
  CharacterController* controller = nullptr;
  int hits = 0;

  void Update() override { RunFrame(); }

  void Rays() {
    const Vec3 eye = transform().position() + Vec3(0, 1.6f, 0);
    for (int i = 0; i < kRays; ++i) {
      // Directions spread evenly over the sphere (a Fibonacci lattice).
      const float y = 1 - 2 * (i + 0.5f) / kRays;
      const float r = std::sqrt(1 - y * y);
      const float a = 2.3999632f * i;
      RaycastHit hit;
      if (Physics::Raycast(eye, {r * std::cos(a), y, r * std::sin(a)}, 20, LayerMask::Everything(), QueryTriggers::Collide, &hit))
        ++hits;
    }
  }

  void Walk() {
    const float t = static_cast<float>(Time::frameCount()) * kDt;
    controller->Move(Vec3(std::cos(t), -0.05f, std::sin(t)) * (1.5f * kDt));
  }

  void RunFrame() {
    Rays();
    Walk();
  }
};

void PhysicsLoad::Reflect(TypeBuilder<PhysicsLoad>&) {}
SD_REGISTER_COMPONENT(PhysicsLoad)

// A floor and 499 boxes on a grid, the player in an open square in the middle.
struct Level {
  Engine engine;
  PhysicsLoad* load = nullptr;

  Level() : engine(Config(), EngineModules()) {
    GameObject& floor = engine.CreateObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {200, 1, 200};
    for (int i = 0; i < 499; ++i) {
      const int gx = i % 25 - 12, gz = i / 25 - 10;
      if (gx == 0 && gz == 0) continue;
      GameObject& box = engine.CreateObject("Box");
      const float height = 0.3f + static_cast<float>((i * 7) % 10) * 0.3f;
      box.transform().setPosition({gx * 3.0f, height / 2, gz * 3.0f});
      box.transform().setEulerAngles({0, static_cast<float>((i * 37) % 90), 0});
      auto& collider = box.AddComponent<BoxCollider>();
      collider.size = {1 + (i % 3) * 0.5f, height, 1 + (i % 2) * 0.5f};
      collider.isTrigger = i % 25 == 3;
    }
    GameObject& player = engine.CreateObject("Player");
    player.setTag("Player");
    player.transform().setPosition({0, 0.02f, 0});
    auto& controller = player.AddComponent<CharacterController>();
    controller.height = 1.8f;
    controller.radius = 0.4f;
    controller.center = {0, 0.9f, 0};
    controller.skinWidth = 0.02f;
    load = &player.AddComponent<PhysicsLoad>();
    load->controller = &controller;
    for (int i = 0; i < 120; ++i) engine.Frame(kDt);  // warm up: pools and buffers reach their size
  }

  static EngineConfig Config() {
    EngineConfig config;
    config.contentDir = SIXDOORS_SOURCE_CONTENT_DIR;
    return config;
  }
};

template <class Fn>
void Measure(benchmark::State& state, Fn&& fn) {
  const long long before = bench::HeapAllocations();
  for (auto _ : state) fn();
  state.counters["allocs_per_iteration"] =
      benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations()));
}

void BM_PhysicsFrame(benchmark::State& state) {
  Level level;
  Measure(state, [&] { level.engine.Frame(kDt); });
  state.counters["ray_hits_per_frame"] = static_cast<double>(level.load->hits) / static_cast<double>(level.engine.time().frameCount);
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

void BM_ThousandRays(benchmark::State& state) {
  Level level;
  Measure(state, [&] { level.load->Rays(); });
}
BENCHMARK(BM_ThousandRays)->Unit(benchmark::kMicrosecond);

void BM_CharacterMove(benchmark::State& state) {
  Level level;
  Measure(state, [&] { level.load->Walk(); });
}
BENCHMARK(BM_CharacterMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sd

BENCHMARK_MAIN();
