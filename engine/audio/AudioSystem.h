#pragma once
// The audio module: it owns the clips and mixers loaded from assets, moves every
// sounding source and mixer transition on each frame, places the volumetric sources,
// and hands the mix to the sound output when there is one (headless runs have none).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"

namespace sd {

class AudioListener;
class AudioSource;
class VolumetricAudioSource;

class AudioSystem final : public EngineModule {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  // Loaded once per file; throw LoadError naming the file. `name` is the asset path.
  Ref<AudioClip> LoadClip(const std::string& path, const std::string& name);
  Ref<AudioMixer> LoadMixer(const std::string& path, const std::string& name);

  // Where the sound goes from now on (headless runs set none). Returns the output.
  template <class T>
  T& SetOutput(std::unique_ptr<T> output) {
    T& ref = *output;
    output_ = std::move(output);
    return ref;
  }
  AudioOutput* output() const { return output_.get(); }

  // The listener in force: the one enabled last, or null.
  AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
  size_t soundingCount() const { return sounding_.size(); }

  void OnFrameBegin() override;
  void OnFrameEnd() override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  friend class VolumetricAudioSource;

  uint64_t NextVoiceId() { return ++lastVoiceId_; }
  void Listen(AudioSource& source);
  void Forget(AudioSource& source);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);
  void AddVolumetric(VolumetricAudioSource& source);
  void RemoveVolumetric(VolumetricAudioSource& source);
  void SubmitMix();

  Engine& engine_;
  LifeToken assetsLife_;
  std::map<std::string, std::unique_ptr<AudioClip>> clips_;  // by file path
  std::map<std::string, std::unique_ptr<AudioMixer>> mixersByPath_;
  std::vector<AudioMixer*> mixers_;  // by index
  std::vector<AudioSource*> sounding_;
  std::vector<AudioListener*> listeners_;
  std::vector<VolumetricAudioSource*> volumetric_;
  std::unique_ptr<AudioOutput> output_;
  std::vector<AudioVoice> voices_;
  std::vector<AudioMixerState> mixerStates_;
  double lastRealtime_;
  uint64_t lastVoiceId_ = 0;
};

}  // namespace sd
