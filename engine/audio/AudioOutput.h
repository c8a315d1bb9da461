#pragma once
// What the audio module hands a sound device once a frame: every voice that sounds,
// the listener, and each mixer's level and reverb. The engine keeps the play state; an
// output only mirrors it, so a run sounds the same whether or not a device listens.
#include <cstdint>
#include <span>

#include "engine/audio/MixerParameters.h"
#include "engine/core/Math.h"

namespace sd {

class AudioClip;

struct AudioVoice {
  uint64_t id = 0;  // new for every play and one-shot: a new id is a new start
  const AudioClip* clip = nullptr;
  double offset = 0;  // seconds into the clip
  float gain = 1;     // the source's volume (times the one-shot's scale), 0 when muted
  float pitch = 1;
  bool loop = false;
  bool spatial = false;  // false: heard flat, without position
  Vec3 position{0, 0, 0};  // world position, when spatial
  int mixer = -1;          // index into AudioMix::mixers, or -1 when it bypasses the mixers
};

struct AudioMixerState {
  float gain = 1;      // the master volume as an amplitude factor
  MixerValues values;  // every parameter, by MixerParameter
  float operator[](MixerParameter p) const { return values[static_cast<size_t>(p)]; }
  bool operator==(const AudioMixerState&) const = default;
};

struct AudioMix {
  Vec3 listenerPosition{0, 0, 0};
  Vec3 listenerForward{0, 0, 1};
  Vec3 listenerUp{0, 1, 0};
  std::span<const AudioVoice> voices;
  std::span<const AudioMixerState> mixers;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Called at the end of every frame.
  virtual void Submit(const AudioMix& mix) = 0;
};

}  // namespace sd
