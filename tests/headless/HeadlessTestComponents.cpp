/*
 * Connects the test components to the engine's registry, so that scenes can set their fields by
 * name and scenarios can call their operations and dump their state. It also holds the frame and
 * sequence behaviour of the components that act by themselves.
 */
#include "tests/headless/HeadlessTestComponents.h"

namespace headlesstest {

// Scene files and scenario steps use these strings, and tests quote them in expected errors, so a
// rename has to reach those too.
void Counter::Reflect(sd::TypeBuilder<Counter>& t) {
  t.field("Step", &Counter::step)
      .state("count", &Counter::count)
      .state("ratio", &Counter::ratio)
      .op("Increment", &Counter::Increment)
      .op("Add", &Counter::Add)
      .op("Fail", &Counter::Fail);
}
SD_REGISTER_COMPONENT(Counter)

void Relay::Reflect(sd::TypeBuilder<Relay>& t) { t.field("OnFire", &Relay::onFire).op("Fire", &Relay::Fire); }
SD_REGISTER_COMPONENT(Relay)

void TestController::Reflect(sd::TypeBuilder<TestController>&) {}
SD_REGISTER_COMPONENT(TestController)

void Noise::Reflect(sd::TypeBuilder<Noise>& t) { t.field("Every", &Noise::every); }
SD_REGISTER_COMPONENT(Noise)

void Noise::Start() { StartSequence(Tick()); }

void Noise::Update() {
  // The value of every must not be zero, as it is the divisor; 10 draws in frames 10, 20, 30.
  // Drawing from the engine's generator ties the numbers to the run's seed.
  if (sd::Time::frameCount() % every == 0) sd::Log::Info("draw " + std::to_string(engine().random().Range(0, 1000)), &gameObject());
}

// Loops without end, so it lasts as long as the engine keeps resuming it.
sd::Sequence Noise::Tick() {
  for (;;) {
    co_await sd::WaitForSeconds(0.25);
    sd::Log::Info("tick at frame " + std::to_string(sd::Time::frameCount()), &gameObject());
  }
}

void QuitAfter::Reflect(sd::TypeBuilder<QuitAfter>& t) { t.field("Frames", &QuitAfter::frames); }
SD_REGISTER_COMPONENT(QuitAfter)

void QuitAfter::Update() {
  if (sd::Time::frameCount() >= frames) sd::Application::Quit();
}

}  // namespace headlesstest
