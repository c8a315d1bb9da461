/*
 * Drives sound once per frame over lists of what is active. At frame begin the mixers and sounding
 * sources advance, and sources that have ended leave the list; at frame end the volumetric sources
 * follow the listener, then the voices and mixer states go to the output, if one is set. Sources
 * and listeners are held as plain pointers and not owned, so each must be taken out before it is
 * destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VolumetricAudioSource.h"
#include "engine/audio/WavFile.h"

namespace sd {

namespace {
template <class T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), assetsLife_(std::make_shared<Life>()), lastRealtime_(engine.time().realtimeSinceStartup) {}

AudioSystem::~AudioSystem() {
  output_.reset();  // it may hold device copies of the clips
  // The Refs handed out carry this token, so clearing it marks their clips and mixers as gone.
  assetsLife_->alive = false;
}

Ref<AudioClip> AudioSystem::LoadClip(const std::string& path, const std::string& name) {
  auto it = clips_.find(path);
  if (it == clips_.end()) {
    // Reading comes before the insertion: when it throws, no entry is left behind and the next
    // call tries again.
    WavData wav = ReadWavFile(path);
    it = clips_.emplace(path, std::make_unique<AudioClip>(name, wav.sampleRate, wav.channels, std::move(wav.samples))).first;
  }
  return Ref<AudioClip>(it->second.get(), assetsLife_);
}

Ref<AudioMixer> AudioSystem::LoadMixer(const std::string& path, const std::string& name) {
  auto it = mixersByPath_.find(path);
  if (it == mixersByPath_.end()) {
    // The index given to the mixer is its place in mixers_, and SubmitMix fills mixerStates_ in
    // the same order, so entries must not be removed or reordered.
    auto mixer = AudioMixer::Load(path, name, assetsLife_, static_cast<int>(mixers_.size()));
    mixers_.push_back(mixer.get());
    it = mixersByPath_.emplace(path, std::move(mixer)).first;
  }
  return Ref<AudioMixer>(it->second.get(), assetsLife_);
}

// Appends without looking for duplicates, so listed_ must be false on entry; a source listed twice
// would advance twice a frame.
void AudioSystem::Listen(AudioSource& source) {
  source.listed_ = true;
  sounding_.push_back(&source);
}

void AudioSystem::Forget(AudioSource& source) {
  source.listed_ = false;
  Erase(sounding_, &source);
}

void AudioSystem::AddListener(AudioListener& listener) {
  // Taken out first, so that adding it again moves it to the back, where listener() looks.
  Erase(listeners_, &listener);
  listeners_.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) { Erase(listeners_, &listener); }

void AudioSystem::AddVolumetric(VolumetricAudioSource& source) {
  Erase(volumetric_, &source);
  volumetric_.push_back(&source);
}

void AudioSystem::RemoveVolumetric(VolumetricAudioSource& source) { Erase(volumetric_, &source); }

void AudioSystem::OnFrameBegin() {
  // Sound runs on real time: the time scale neither slows nor pauses it.
  const double now = engine_.time().realtimeSinceStartup;
  const double realDelta = now - lastRealtime_;
  lastRealtime_ = now;
  for (AudioMixer* mixer : mixers_) mixer->Advance(engine_.time().deltaTime, realDelta);
  for (size_t i = 0; i < sounding_.size();) {
    AudioSource* source = sounding_[i];
    if (source->Advance(realDelta)) {
      ++i;
      continue;
    }
    source->listed_ = false;
    // The last source fills the gap and i stays put: of A, B, C with A ended, C lands in slot 0
    // and is advanced next.
    sounding_[i] = sounding_.back();
    sounding_.pop_back();
  }
}

void AudioSystem::OnFrameEnd() {
  // Last in the frame, so that the listener has made this frame's move.
  if (const AudioListener* l = listener()) {
    const Vec3 at = l->transform().position();
    for (VolumetricAudioSource* source : volumetric_) source->Follow(at);
  }
  if (output_) SubmitMix();
}

void AudioSystem::SubmitMix() {
  AudioMix mix;
  if (const AudioListener* l = listener()) {
    const Transform& t = l->transform();
    mix.listenerPosition = t.position();
    mix.listenerForward = t.forward();
    mix.listenerUp = t.up();
  }
  voices_.clear();
  for (const AudioSource* source : sounding_) source->AppendVoices(voices_, mix.listenerPosition);
  mixerStates_.resize(mixers_.size());
  for (size_t i = 0; i < mixers_.size(); ++i) {
    const AudioMixer& m = *mixers_[i];
    mixerStates_[i] = {DecibelsToGain(m.value(MixerParameter::MasterVolume)), m.values()};
  }
  mix.voices = voices_;
  mix.mixers = mixerStates_;
  output_->Submit(mix);
}

}  // namespace sd
