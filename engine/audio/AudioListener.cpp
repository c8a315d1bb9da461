#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace sd {

void AudioListener::Reflect(TypeBuilder<AudioListener>&) {}

void AudioListener::OnEnable() { AudioSystem::Of(engine()).AddListener(*this); }

void AudioListener::OnDisable() {
  if (auto* audio = engine().module<AudioSystem>()) audio->RemoveListener(*this);
}

SD_REGISTER_COMPONENT(AudioListener)

}  // namespace sd
