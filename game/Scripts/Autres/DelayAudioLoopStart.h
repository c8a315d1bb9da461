#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"

// Starts its object's sound a set time of game time after the object is created; the
// source's own settings say whether it loops.
class DelayAudioLoopStart : public sd::Component {
  SD_COMPONENT(DelayAudioLoopStart)

 public:
  float DelayBeforeStart = 1;  // seconds of scaled game time

  void Awake() override;

 private:
  sd::Sequence PlayWithDelay();

  sd::Ref<sd::AudioSource> AudioSource;
};
