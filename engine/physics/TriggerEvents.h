#pragma once
// Trigger contacts from one physics step to the next: entry when a trigger and another
// collider start to overlap, stay on every step they still do, exit when they part. Each
// goes to the components of both objects (the trigger's first). A collider switched off,
// deactivated or destroyed ends its contacts silently: no exit follows.
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace sd {

class Engine;

class TriggerEvents {
 public:
  void Step(PhysicsWorld& world, Engine& engine);

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    OverlapPair pair;
    Kind kind;
  };
  static void Report(const Event& event, Engine& engine);

  std::vector<OverlapPair> previous_;
  std::vector<OverlapPair> current_;
  std::vector<Event> events_;
};

}  // namespace sd
