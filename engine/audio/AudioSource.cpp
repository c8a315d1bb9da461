/*
 * Keeps the play state of one source: a main voice for its clip and a list of one-shots that sound
 * alongside it. Play and PlayOneShot start voices and have the audio system list the source.
 * Advance then moves the voices on and drops those that have ended, and AppendVoices hands the
 * rest to the output. The main voice follows the source's volume and pitch as they change, while a
 * one-shot keeps those it started with.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace sd {

namespace {
// Ends a voice that is within this much of its clip's end, so that summed frame times
// do not leave it sounding one frame too long.
constexpr double kEndTolerance = 1e-6;
}  // namespace

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.field("clip", &AudioSource::clip_)
      .field("output", &AudioSource::output_)
      .field("mute", &AudioSource::mute_)
      .field("playOnAwake", &AudioSource::playOnAwake_)
      .field("loop", &AudioSource::loop_)
      .field("volume", &AudioSource::volume_)
      .field("pitch", &AudioSource::pitch_)
      .field("spatialBlend", &AudioSource::spatialBlend_)
      .state("isPlaying", &AudioSource::playing_)
      .op("Play", &AudioSource::Play)
      .op("Stop", &AudioSource::Stop);
}

void AudioSource::Awake() {
  // Scene files write the fields directly; hold them to the setters' ranges.
  setVolume(volume_);
  setPitch(pitch_);
  setSpatialBlend(spatialBlend_);
}

void AudioSource::OnEnable() {
  // This happens at every enable, so a source switched off and on starts its clip over. A missing
  // clip is passed over here, where Play would warn.
  if (playOnAwake_ && clip_.alive()) Play();
}

void AudioSource::OnDisable() { Silence(); }

void AudioSource::OnDestroy() {
  Silence();
  // Silence only clears the voices and tells the audio system nothing, so the source has to be
  // forgotten separately.
  engine().module<AudioSystem>().Forget(*this);
}

// Ends the main voice but lets one-shots play out, so playing_ stays true while there are any.
void AudioSource::setClip(Ref<AudioClip> clip) {
  mainPlaying_ = false;
  playing_ = !oneShots_.empty();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::setPitch(float pitch) { pitch_ = std::clamp(pitch, 0.0f, 3.0f); }
void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

bool AudioSource::CanPlay(const char* what) {
  if (isActiveAndEnabled()) return true;
  engine().Log(LogLevel::Warning, std::string("AudioSource: cannot ") + what + " a disabled audio source", &gameObject());
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  if (!clip_.alive()) {
    engine().Log(LogLevel::Warning, "AudioSource: no clip to play", &gameObject());
    return;
  }
  AudioSystem& audio = engine().module<AudioSystem>();
  // Playing again replaces the main voice: it starts at 0 under a new id, which an output takes as
  // a new start.
  main_ = {audio.NextVoiceId(), clip_.get(), 0, 1, 1};
  mainPlaying_ = true;
  StartSounding();
  EmitSound("play", main_.clip);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
  if (!CanPlay("play a one-shot on")) return;
  if (!clip.alive()) {
    engine().Log(LogLevel::Warning, "AudioSource: PlayOneShot was given no clip", &gameObject());
    return;
  }
  AudioSystem& audio = engine().module<AudioSystem>();
  // At volume 0.5 a scale of 0.8 gives 0.4, whatever the volume is set to later. A negative scale
  // counts as 0.
  oneShots_.push_back({audio.NextVoiceId(), clip.get(), 0, volume_ * std::max(0.0f, volumeScale), pitch_});
  StartSounding();
  EmitSound("oneshot", clip.get());
}

// Ends the one-shots too, and traces a stop even when nothing was sounding.
void AudioSource::Stop() {
  Silence();
  EmitSound("stop", clip_.alive() ? clip_.get() : nullptr);
}

void AudioSource::StartSounding() {
  playing_ = true;
  if (!listed_) engine().module<AudioSystem>().Listen(*this);
}

void AudioSource::Silence() {
  mainPlaying_ = false;
  oneShots_.clear();
  playing_ = false;
}

void AudioSource::EmitSound(const char* action, const AudioClip* clip) {
  Trace& trace = engine().trace();
  if (!trace.enabled()) return;
  trace.Emit("sound", {{"action", action}, {"source", gameObject().path()}, {"clip", clip ? TraceJson(clip->name()) : TraceJson()}});
}

// Returns whether anything still sounds. Pitch scales the step: 0.5 seconds at pitch 2 move a
// voice on by 1 second, and pitch 0 holds it in place.
bool AudioSource::Advance(double realDelta) {
  if (mainPlaying_) {
    main_.position += realDelta * pitch_;
    const double length = main_.clip->length();
    if (main_.position + kEndTolerance >= length) {
      // The remainder is kept so that loops do not drift: 2.03 in a clip of 2 seconds goes on at
      // 0.03.
      if (loop_) main_.position = std::fmod(main_.position, length);
      else mainPlaying_ = false;
    }
  }
  for (size_t i = 0; i < oneShots_.size();) {
    Voice& v = oneShots_[i];
    v.position += realDelta * v.pitch;
    if (v.position + kEndTolerance >= v.clip->length()) {
      // The last voice fills the gap, and i stays put so that the moved voice is advanced in this
      // pass too.
      v = oneShots_.back();
      oneShots_.pop_back();
    } else {
      ++i;
    }
  }
  playing_ = mainPlaying_ || !oneShots_.empty();
  return playing_;
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out, Vec3 listener) const {
  // With the listener at x 0, the source at x 10 and a blend of 0.3, the voice is placed at x 3.
  const bool spatial = spatialBlend_ > 0;
  // A partly spatial source is heard from between the listener and where it is.
  const Vec3 position = listener + (transform().position() - listener) * spatialBlend_;
  const int mixer = output_.alive() ? output_->audioMixer().index() : -1;
  // A muted source still hands over its voices, at gain 0, so unmuting picks up at the right
  // offset.
  const float gain = mute_ ? 0.0f : 1.0f;
  if (mainPlaying_)
    out.push_back({main_.id, main_.clip, main_.position, gain * volume_, pitch_, loop_, spatial, position, mixer});
  for (const Voice& v : oneShots_)
    out.push_back({v.id, v.clip, v.position, gain * v.volume, v.pitch, false, spatial, position, mixer});
}

SD_REGISTER_COMPONENT(AudioSource)

}  // namespace sd
