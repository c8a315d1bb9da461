/*
 * Awake fetches the audio source before it starts the sequence, because the sequence plays through
 * that reference once its wait is over. The wait counts scaled time, so a pause holds it.
 */
#include "game/Scripts/Autres/DelayAudioLoopStart.h"

#include "engine/core/Log.h"

void DelayAudioLoopStart::Reflect(sd::TypeBuilder<DelayAudioLoopStart>& t) {
  t.field("DelayBeforeStart", &DelayAudioLoopStart::DelayBeforeStart).state("AudioSource", &DelayAudioLoopStart::AudioSource);
}

void DelayAudioLoopStart::Awake() {
  AudioSource = gameObject().GetComponentRef<sd::AudioSource>();
  StartSequence(PlayWithDelay());
}

sd::Sequence DelayAudioLoopStart::PlayWithDelay() {
  sd::Log::Info("PlayWithDelay()", &gameObject());
  co_await sd::WaitForSeconds(DelayBeforeStart);
  AudioSource->Play();
}

SD_REGISTER_COMPONENT(DelayAudioLoopStart)
