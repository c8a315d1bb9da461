#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

// A one-shot zone that starts the end music from silence and raises it to 0.6 over 3 s of
// game time.
class TriggerEndMusic : public sd::Component {
  SD_COMPONENT(TriggerEndMusic)

 public:
  sd::Ref<sd::AudioSource> AudioSource_EndMusic;

  void OnTriggerEnter(sd::Collider& other) override;
};
