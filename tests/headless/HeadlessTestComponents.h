#pragma once
// Components the headless tests' scenes use; registered here, never in the game.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EventList.h"
#include "engine/core/Reflection.h"

namespace headlesstest {

// Counts what it is told: scenario calls and scene bindings reach its operations.
class Counter : public sd::Component {
  SD_COMPONENT(Counter)
 public:
  int step = 1;
  int count = 0;
  float ratio = 1.0f / 3.0f;
  void Increment() { count += step; }
  void Add(int amount) { count += amount; }
  void Fail() { throw std::runtime_error("the counter refuses"); }
};

// Runs its scene-set event list when told to.
class Relay : public sd::Component {
  SD_COMPONENT(Relay)
 public:
  sd::EventList onFire;
  void Fire() { onFire.Invoke(); }
};

// Stands in for a character controller: notes where its object was when switched off and on.
class TestController : public sd::Component {
  SD_COMPONENT(TestController)
 public:
  sd::Vec3 offAt{0, 0, 0};
  sd::Vec3 onAt{0, 0, 0};
  int switchedOff = 0;
  void OnDisable() override {
    offAt = transform().position();
    ++switchedOff;
  }
  void OnEnable() override { onAt = transform().position(); }
};

// Draws random numbers every few frames and logs from a sequence on scaled time.
class Noise : public sd::Component {
  SD_COMPONENT(Noise)
 public:
  int every = 10;
  void Start() override;
  void Update() override;

 private:
  sd::Sequence Tick();
};

// Quits the game in a given frame, as a quit button would.
class QuitAfter : public sd::Component {
  SD_COMPONENT(QuitAfter)
 public:
  int frames = 5;
  void Update() override;
};

}  // namespace headlesstest
