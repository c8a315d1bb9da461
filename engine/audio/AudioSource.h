#pragma once
// A sound on an object: a clip played from its beginning (Play), one-shots that overlap
// it (PlayOneShot), and the playing test. The engine keeps the play state itself, from
// the clips' lengths and pitch over real time, so the test answers the same with or
// without a sound device; the time scale does not pause audio.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Reflection.h"

namespace sd {

class AudioSource : public Component {
  SD_COMPONENT(AudioSource)

 public:
  // Plays the clip from its beginning; a playing clip restarts. One-shots go on.
  void Play();
  // Plays `clip` once over whatever sounds, at the source's volume (times `volumeScale`)
  // and pitch as they are now.
  void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  // True while the clip or any one-shot sounds; a looping clip sounds until stopped.
  bool isPlaying() const { return playing_; }

  const Ref<AudioClip>& clip() const { return clip_; }
  // A new clip stops the one playing.
  void setClip(Ref<AudioClip> clip);
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // clamped to 0..3
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }
  // 0: heard flat, wherever the source is; 1: fully placed in the world.
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float blend);  // clamped to 0..1
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  // The mixer group it plays through; unset, it bypasses the mixers.
  const Ref<AudioMixerGroup>& output() const { return output_; }
  void setOutput(Ref<AudioMixerGroup> group) { output_ = std::move(group); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  struct Voice {
    uint64_t id = 0;
    const AudioClip* clip = nullptr;
    double position = 0;  // seconds into the clip
    float volume = 1;     // one-shots keep the volume and pitch they started with;
                          // the clip follows the source's
    float pitch = 1;
  };

  bool CanPlay(const char* what);
  void StartSounding();
  void Silence();
  void EmitSound(const char* action, const AudioClip* clip);
  // Moves every voice on by `realDelta` seconds; false once nothing sounds.
  bool Advance(double realDelta);
  void AppendVoices(std::vector<AudioVoice>& out, Vec3 listener) const;

  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> output_;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  float spatialBlend_ = 0;

  Voice main_;
  bool mainPlaying_ = false;
  std::vector<Voice> oneShots_;
  bool playing_ = false;
  bool listed_ = false;  // in the audio module's list of sounding sources
};

}  // namespace sd
