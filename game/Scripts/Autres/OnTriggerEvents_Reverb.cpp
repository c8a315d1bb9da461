/*
 * Both handlers pass a value to the audio manager, which must exist by then. A High zone asks for
 * High on entry and Low on exit, a Low zone the reverse. No earlier state is kept, so with
 * overlapping zones the latest event decides.
 */
#include "game/Scripts/Autres/OnTriggerEvents_Reverb.h"

#include "engine/physics/Collider.h"
#include "game/Scripts/Managers/AudioManager.h"

void OnTriggerEvents_Reverb::Reflect(sd::TypeBuilder<OnTriggerEvents_Reverb>& t) {
  t.field("ReverbType", &OnTriggerEvents_Reverb::ReverbType);
}

void OnTriggerEvents_Reverb::OnTriggerEnter(sd::Collider& other) {
  if (other.gameObject().CompareTag("Player")) AudioManager::instance->ChangeReverb(ReverbType);
}

void OnTriggerEvents_Reverb::OnTriggerExit(sd::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // The opposite of the zone's own value, whatever was active before the entry.
  AudioManager::instance->ChangeReverb(ReverbType == ::ReverbType::High ? ::ReverbType::Low : ::ReverbType::High);
}

SD_REGISTER_COMPONENT(OnTriggerEvents_Reverb)
