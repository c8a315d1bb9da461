#pragma once
// Components that record what the engine does to them.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EventList.h"
#include "engine/core/Reflection.h"

namespace coretest {

enum class Colour { Red = 0, Green = 1, Blue = 2 };

// Everything the probes saw, in order.
std::vector<std::string>& Journal();

class Probe : public sd::Component {
  SD_COMPONENT(Probe)
 public:
  std::string label;
  bool throwInUpdate = false;
  int updates = 0;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Mark(std::string text);
  void Ping();
};

// A service kept across scene loads; a copy in a later scene removes its own object.
class KeptService : public sd::Component {
  SD_COMPONENT(KeptService)
 public:
  static inline sd::Ref<KeptService> instance;
  std::string label;
  void Awake() override;
};

class AllFields : public sd::Component {
  SD_COMPONENT(AllFields)
 public:
  bool aBool = false;
  int anInt = 0;
  float aFloat = 0;
  std::string aText;
  Colour aColour = Colour::Red;
  sd::Vec3 aVector{0, 0, 0};
  sd::Color aTint;
  sd::Quat aTurn{1, 0, 0, 0};
  std::vector<float> someFloats;
  sd::Ref<sd::GameObject> anObject;
  sd::Ref<sd::Transform> aTransform;
  sd::Ref<Probe> aProbe;
  sd::LayerMask aMask;
  sd::EventList onFire;
  void Fire() { onFire.Invoke(); }
};

}  // namespace coretest

SD_ENUM_NAMES(coretest::Colour, {0, "Red"}, {1, "Green"}, {2, "Blue"})
