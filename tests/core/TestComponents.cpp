/*
 * Gives the core tests components that write the engine's callbacks into one shared list, so a
 * test can compare the order of calls as plain lines. The list and the kept service's reference
 * are static and outlive an engine, so a fixture must reset both before each test. The Reflect
 * functions name what a scene file may set or call.
 */
#include "tests/core/TestComponents.h"

namespace coretest {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void Probe::Awake() { Journal().push_back("Awake " + label); }
void Probe::OnEnable() { Journal().push_back("OnEnable " + label); }
void Probe::Start() { Journal().push_back("Start " + label); }
void Probe::Update() {
  // Counted and logged before the throw, so a failing update still leaves its mark in both places.
  ++updates;
  Journal().push_back("Update " + label);
  if (throwInUpdate) throw std::runtime_error("probe failed on purpose");
}
void Probe::OnDisable() { Journal().push_back("OnDisable " + label); }
void Probe::OnDestroy() { Journal().push_back("OnDestroy " + label); }
void Probe::Mark(std::string text) { Journal().push_back("Mark " + text); }
void Probe::Ping() { Journal().push_back("Ping " + label); }

void Probe::Reflect(sd::TypeBuilder<Probe>& t) {
  // A scene may set the two fields; updates is registered as state, and a scene that sets it is
  // refused with "unknown field".
  t.field("label", &Probe::label).field("throwInUpdate", &Probe::throwInUpdate).state("updates", &Probe::updates);
  t.op("Mark", &Probe::Mark).op("Ping", &Probe::Ping);
}
SD_REGISTER_COMPONENT(Probe)

void KeptService::Awake() {
  // A dead reference from an earlier object does not count, so the next service takes its place.
  // The return keeps a duplicate from replacing the live instance.
  if (instance.alive() && instance.raw() != this) {
    Journal().push_back("duplicate " + label);
    sd::Destroy(gameObject());
    return;
  }
  instance = sd::Ref<KeptService>(this, life());
  sd::DontDestroyOnLoad(gameObject());
  Journal().push_back("kept " + label);
}

void KeptService::Reflect(sd::TypeBuilder<KeptService>& t) { t.field("label", &KeptService::label); }
SD_REGISTER_COMPONENT(KeptService)

void AllFields::Reflect(sd::TypeBuilder<AllFields>& t) {
  t.field("aBool", &AllFields::aBool)
      .field("anInt", &AllFields::anInt)
      .field("aFloat", &AllFields::aFloat)
      .field("aText", &AllFields::aText)
      .field("aColour", &AllFields::aColour)
      .field("aVector", &AllFields::aVector)
      .field("aTint", &AllFields::aTint)
      .field("aTurn", &AllFields::aTurn)
      .field("someFloats", &AllFields::someFloats)
      .field("anObject", &AllFields::anObject)
      .field("aTransform", &AllFields::aTransform)
      .field("aProbe", &AllFields::aProbe)
      .field("aMask", &AllFields::aMask)
      .field("onFire", &AllFields::onFire)
      .op("Fire", &AllFields::Fire);
}
SD_REGISTER_COMPONENT(AllFields)

}  // namespace coretest
