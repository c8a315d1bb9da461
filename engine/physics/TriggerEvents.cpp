#include "engine/physics/TriggerEvents.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace sd {

namespace {

bool Before(const OverlapPair& x, const OverlapPair& y) {
  return x.a.entry != y.a.entry ? x.a.entry < y.a.entry : x.b.entry < y.b.entry;
}

struct Call {
  Component* component;
  Collider* other;
  int kind;  // 0 enter, 1 stay, 2 exit
};

// Every component of the object hears it, switched on or not.
void Notify(Engine& engine, GameObject& object, Collider& other, int kind) {
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (c->destroyed()) continue;
    Call call{c, &other, kind};
    // One pointer captured, so the call needs no heap.
    engine.Guarded(c, [p = &call] {
      if (p->kind == 0) p->component->OnTriggerEnter(*p->other);
      else if (p->kind == 1) p->component->OnTriggerStay(*p->other);
      else p->component->OnTriggerExit(*p->other);
    });
  }
}

}  // namespace

void TriggerEvents::Step(PhysicsWorld& world, Engine& engine) {
  world.TriggerOverlaps(current_);
  events_.clear();
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() || (i < previous_.size() && Before(previous_[i], current_[j]))) {
      events_.push_back({previous_[i++], Kind::Exit});
    } else if (i == previous_.size() || Before(current_[j], previous_[i])) {
      events_.push_back({current_[j++], Kind::Enter});
    } else {
      events_.push_back({current_[j++], Kind::Stay});
      ++i;
    }
  }
  previous_.swap(current_);
  for (const Event& e : events_) Report(e, engine);
}

void TriggerEvents::Report(const Event& event, Engine& engine) {
  const ColliderEntry& a = event.pair.a;
  const ColliderEntry& b = event.pair.b;
  // Either side may have been switched off since, even by what the other side runs.
  auto current = [&] { return PhysicsWorld::Current(a) && PhysicsWorld::Current(b); };
  if (!current()) return;
  // The trigger's object hears first.
  const bool aFirst = PhysicsWorld::IsTrigger(a) || !PhysicsWorld::IsTrigger(b);
  const ColliderEntry& first = aFirst ? a : b;
  const ColliderEntry& second = aFirst ? b : a;
  const int kind = static_cast<int>(event.kind);
  Notify(engine, PhysicsWorld::ColliderOf(first).gameObject(), PhysicsWorld::ColliderOf(second), kind);
  if (!current()) return;
  Notify(engine, PhysicsWorld::ColliderOf(second).gameObject(), PhysicsWorld::ColliderOf(first), kind);
}

}  // namespace sd
