#pragma once
#include "engine/core/EventList.h"
#include "engine/core/Reflection.h"

// A zone that runs scene-set calls when the player enters, stays in or leaves it. The
// first entry switches the zone's collider off, so it fires once.
class OnTriggerEvents : public sd::Component {
  SD_COMPONENT(OnTriggerEvents)

 public:
  sd::EventList EventOnTriggerEnter;
  sd::EventList EventOnTriggerExit;
  sd::EventList EventOnTriggerStay;

  void OnTriggerEnter(sd::Collider& other) override;
  void OnTriggerStay(sd::Collider& other) override;
  void OnTriggerExit(sd::Collider& other) override;
};
