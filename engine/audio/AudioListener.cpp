/*
 * Registers the listener with the audio system while it is enabled; it has no fields, so Reflect
 * is empty.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace sd {

void AudioListener::Reflect(TypeBuilder<AudioListener>&) {}

void AudioListener::OnEnable() { engine().module<AudioSystem>().AddListener(*this); }

void AudioListener::OnDisable() {
  engine().module<AudioSystem>().RemoveListener(*this);
}

SD_REGISTER_COMPONENT(AudioListener)

}  // namespace sd
