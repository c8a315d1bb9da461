/*
 * The player's first entry switches the zone off, starts the music silent and leaves the rise in
 * volume to a tween.
 */
#include "game/Scripts/Autres/TriggerEndMusic.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

void TriggerEndMusic::Reflect(sd::TypeBuilder<TriggerEndMusic>& t) {
  t.field("AudioSource_EndMusic", &TriggerEndMusic::AudioSource_EndMusic);
}

void TriggerEndMusic::OnTriggerEnter(sd::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // Switched off before the music starts, so a second entry cannot put the volume back to 0 and
  // start again.
  gameObject().GetComponentRef<sd::Collider>()->setEnabled(false);
  sd::AudioSource* music = AudioSource_EndMusic.get();
  // Set before Play, or the first moments would sound at the source's earlier volume.
  music->setVolume(0);
  music->Play();
  // The tween ends with the source, so the pointer never outlives it.
  sd::TweenFloat(
      music->life(), [music] { return music->volume(); }, [music](float v) { music->setVolume(v); }, 0.6f, 3.0f);
}

SD_REGISTER_COMPONENT(TriggerEndMusic)
