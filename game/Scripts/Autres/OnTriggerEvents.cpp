/*
 * Each handler tests the other object's tag and then invokes its own event list, so bodies without
 * the Player tag run no calls and do not use up the zone.
 */
#include "game/Scripts/Autres/OnTriggerEvents.h"

#include "engine/physics/Collider.h"

void OnTriggerEvents::Reflect(sd::TypeBuilder<OnTriggerEvents>& t) {
  t.field("EventOnTriggerEnter", &OnTriggerEvents::EventOnTriggerEnter)
      .field("EventOnTriggerExit", &OnTriggerEvents::EventOnTriggerExit)
      .field("EventOnTriggerStay", &OnTriggerEvents::EventOnTriggerStay);
}

void OnTriggerEvents::OnTriggerEnter(sd::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  EventOnTriggerEnter.Invoke();
  // The calls above run first, while the collider is still on. It must sit on this same object to
  // be found.
  gameObject().GetComponentRef<sd::Collider>()->setEnabled(false);
}

void OnTriggerEvents::OnTriggerStay(sd::Collider& other) {
  if (other.gameObject().CompareTag("Player")) EventOnTriggerStay.Invoke();
}

void OnTriggerEvents::OnTriggerExit(sd::Collider& other) {
  if (other.gameObject().CompareTag("Player")) EventOnTriggerExit.Invoke();
}

SD_REGISTER_COMPONENT(OnTriggerEvents)
