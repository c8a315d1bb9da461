/*
 * Turns each AudioMix into OpenAL calls, matching the engine's voices to sources by id. A Submit
 * makes the context current, brings the mixers' reverbs up to date, then updates, starts and stops
 * sources until they mirror the voices listed. The mixers come first because voices send to their
 * effect slots. Sources that fall free are kept for later voices, and a clip is uploaded once,
 * when it first plays. Choosing the driver has to precede opening any output, since alStarted
 * rules the probe out afterwards.
 */
#include "engine/audio/OpenALOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace sd {

namespace {

// OpenAL sources take no pitch of 0; this is as near as it goes.
constexpr float kMinPitch = 1e-4f;
// Sources may be raised up to +20 dB by their mixer.
constexpr float kMaxSourceGain = 10.0f;

// Our world is left-handed with z forward; OpenAL's is right-handed with -z forward.
void ToAL(Vec3 v, float out[3]) {
  // Negating one axis changes the handedness, for positions and directions alike: (1, 2, 3)
  // becomes (1, 2, -3).
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

// Set by the first OpenAL call this process makes through us: the driver is chosen from then on.
std::atomic<bool> alStarted{false};

// A probe that hangs (a sound server that never answers) counts as no device.
constexpr auto kProbeTimeout = std::chrono::seconds(3);

// Whether the default device opens, asked of a child process so that this one's OpenAL
// stays untouched. The child's complaints go nowhere: the parent says what matters.
bool DefaultDeviceOpensInChild() {
  const pid_t child = fork();
  if (child < 0) return true;  // cannot ask: let the real open try
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be written twice.
    _exit(alcOpenDevice(nullptr) ? 0 : 1);
  }
  const auto deadline = std::chrono::steady_clock::now() + kProbeTimeout;
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, so the loop can watch the deadline
  // between short sleeps.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // Waits for the killed child to be collected, so that it does not remain as a zombie.
      waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A child ended by a signal, such as a crash inside a driver, counts as no device.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void LogWarning(const std::string& text) {
  if (Engine* engine = Engine::CurrentOrNull()) engine->Log(LogLevel::Warning, text);
  else std::cerr << "[warning] " << text << '\n';
}

}  // namespace

// Everything that belongs to one device and context. playing and seen run in parallel, and
// mixerSlots has the same indices as the mixers of a mix. Factories hold it in a unique_ptr before
// Start, so a throw there still frees what was opened.
struct OpenALOutput::Impl {
  struct Playing {
    uint64_t voice;
    ALuint source;
  };
  struct MixerSlot {
    ALuint slot = 0;
    ALuint effect = 0;
    AudioMixerState applied;
    bool made = false;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  bool audible = false;
  bool efx = false;
  bool warnedNoSources = false;
  std::string name;
  std::vector<Playing> playing;
  std::vector<char> seen;  // per entry of `playing`, during a Submit
  std::vector<ALuint> idle;
  std::vector<std::pair<const AudioClip*, ALuint>> buffers;
  std::vector<MixerSlot> mixerSlots;

  ~Impl() {
    if (context) {
      MakeCurrent();
      // Sources go before buffers and effect slots, because OpenAL refuses to delete a buffer that
      // a source holds or a slot that a source sends to.
      for (auto& p : playing) idle.push_back(p.source);
      for (ALuint s : idle) alSourceStop(s);
      if (!idle.empty()) alDeleteSources(static_cast<ALsizei>(idle.size()), idle.data());
      for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
      for (auto& m : mixerSlots) {
        if (!m.made) continue;
        alDeleteAuxiliaryEffectSlots(1, &m.slot);
        alDeleteEffects(1, &m.effect);
      }
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  void MakeCurrent() const {
    // The current context is shared by the whole process, so another output may have put its own
    // in place since the last call.
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  void Start(ALCint* attributes) {
    context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) throw std::runtime_error("OpenAL: cannot create a context on " + name);
    // Without EFX the mixers still act through their gain, but there is no reverb.
    efx = alcIsExtensionPresent(device, "ALC_EXT_EFX") == ALC_TRUE;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  }

  // Finds the device copy by the clip's address, so a clip must not be freed while this output
  // lives; AudioSystem drops the output before its clips for this reason.
  ALuint Buffer(const AudioClip& clip) {
    for (auto& [c, buffer] : buffers)
      if (c == &clip) return buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto samples = clip.samples();
    // OpenAL places only mono buffers in space; a stereo one plays flat, whatever its source's
    // position.
    alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.frequency());
    buffers.emplace_back(&clip, buffer);
    return buffer;
  }

  bool TakeSource(ALuint& source) {
    if (!idle.empty()) {
      source = idle.back();
      idle.pop_back();
      return true;
    }
    // Clears any earlier error, so that the check below speaks of alGenSources alone.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() == AL_NO_ERROR) {
      // A source's gain is otherwise capped at 1, which would cut every boost. With the inverse
      // distance model and a reference distance of 1, a placed voice 4 units away sounds at 1/4
      // gain; nearer than 1 it gets no louder, and beyond 500 no quieter.
      alSourcef(source, AL_MAX_GAIN, kMaxSourceGain);
      alSourcef(source, AL_REFERENCE_DISTANCE, 1.0f);
      alSourcef(source, AL_MAX_DISTANCE, 500.0f);
      return true;
    }
    if (!warnedNoSources) LogWarning("OpenAL: out of sources; further sounds are not heard");
    warnedNoSources = true;
    return false;
  }

  // Must run before any voice of the same mix is applied: it grows mixerSlots to cover each mixer
  // index that ApplyVoice may look up. Slots are made on first use and kept until the output
  // closes.
  void ApplyMixers(std::span<const AudioMixerState> mixers) {
    if (!efx) return;
    if (mixerSlots.size() < mixers.size()) mixerSlots.resize(mixers.size());
    for (size_t i = 0; i < mixers.size(); ++i) {
      MixerSlot& m = mixerSlots[i];
      const AudioMixerState& s = mixers[i];
      // An unchanged mixer is skipped, which spares attaching its effect again in every frame.
      if (m.made && m.applied == s) continue;
      if (!m.made) {
        alGenAuxiliaryEffectSlots(1, &m.slot);
        alGenEffects(1, &m.effect);
        alEffecti(m.effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        m.made = true;
      }
      // The parameters' ranges are the reverb's own, so no value needs clamping here.
      alEffectf(m.effect, AL_REVERB_GAIN, s[MixerParameter::ReverbLevel]);
      alEffectf(m.effect, AL_REVERB_DECAY_TIME, s[MixerParameter::ReverbDecayTime]);
      alEffectf(m.effect, AL_REVERB_DECAY_HFRATIO, s[MixerParameter::ReverbDecayHFRatio]);
      alEffectf(m.effect, AL_REVERB_REFLECTIONS_GAIN, s[MixerParameter::ReverbReflectionsLevel]);
      alEffectf(m.effect, AL_REVERB_LATE_REVERB_GAIN, s[MixerParameter::ReverbLateLevel]);
      alEffectf(m.effect, AL_REVERB_DENSITY, s[MixerParameter::ReverbDensity]);
      alEffectf(m.effect, AL_REVERB_DIFFUSION, s[MixerParameter::ReverbDiffusion]);
      // A slot takes an effect's new settings only when the effect is attached again.
      alAuxiliaryEffectSloti(m.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(m.effect));
      m.applied = s;
    }
  }

  // Sets every property that varies between voices, not just those in use, because the source may
  // come from the idle list with an earlier voice's settings.
  void ApplyVoice(ALuint source, const AudioVoice& v, std::span<const AudioMixerState> mixers) const {
    // An index outside the mix, such as a negative one, means no mixer: gain factor 1 and no
    // reverb. With a mixer at -20 dB (factor 0.1), a voice of gain 0.5 plays at 0.05.
    const bool mixed = v.mixer >= 0 && static_cast<size_t>(v.mixer) < mixers.size();
    alSourcef(source, AL_GAIN, v.gain * (mixed ? mixers[static_cast<size_t>(v.mixer)].gain : 1.0f));
    alSourcef(source, AL_PITCH, std::max(v.pitch, kMinPitch));
    alSourcei(source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    // A flat voice sits at the origin relative to the listener, so neither moving nor turning
    // changes it.
    float position[3] = {0, 0, 0};
    if (v.spatial) ToAL(v.position, position);
    alSourcei(source, AL_SOURCE_RELATIVE, v.spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(source, AL_POSITION, position);
    if (efx) {
      // The null slot also cuts the send left over from a former voice's mixer.
      const ALuint slot = mixed ? mixerSlots[static_cast<size_t>(v.mixer)].slot : AL_EFFECTSLOT_NULL;
      alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(slot), 0, AL_FILTER_NULL);
    }
  }

  void StartVoice(const AudioVoice& v, std::span<const AudioMixerState> mixers) {
    ALuint source = 0;
    // A voice that gets no source is not recorded in playing, so the next Submit that lists it
    // tries again, starting at the offset it has by then.
    if (!v.clip || !TakeSource(source)) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(Buffer(*v.clip)));
    ApplyVoice(source, v, mixers);
    if (v.offset > 0) alSourcef(source, AL_SEC_OFFSET, static_cast<float>(v.offset));
    alSourcePlay(source);
    playing.push_back({v.id, source});
    // Keeps seen in step with playing, and marks the new voice so that the sweep at the end of
    // Submit leaves it alone.
    seen.push_back(1);
  }

  void Submit(const AudioMix& mix) {
    MakeCurrent();
    ApplyMixers(mix.mixers);
    float position[3];
    ToAL(mix.listenerPosition, position);
    alListenerfv(AL_POSITION, position);
    const Vec3 f = mix.listenerForward, u = mix.listenerUp;
    const float orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
    alListenerfv(AL_ORIENTATION, orientation);

    seen.assign(playing.size(), 0);
    for (const AudioVoice& v : mix.voices) {
      auto it = std::find_if(playing.begin(), playing.end(), [&](const Playing& p) { return p.voice == v.id; });
      if (it == playing.end()) {
        StartVoice(v, mix.mixers);
        continue;
      }
      seen[static_cast<size_t>(it - playing.begin())] = 1;
      // The offset is not set again: once started, a voice runs at the device's own pace, and
      // seeking it each frame would make it jump.
      ApplyVoice(it->source, v, mix.mixers);
    }
    // Voices the engine no longer lists have ended or were stopped.
    for (size_t i = playing.size(); i-- > 0;) {
      if (seen[i]) continue;
      // Stopped first, since the buffer of a playing source cannot be changed; without its buffer
      // the source is ready for another clip.
      alSourceStop(playing[i].source);
      alSourcei(playing[i].source, AL_BUFFER, 0);
      idle.push_back(playing[i].source);
      // Going backwards makes this swap sound: the entry moved into i has been checked already.
      // With A, B, C playing and only B seen, C goes first, then B takes A's place.
      playing[i] = playing.back();
      playing.pop_back();
      seen[i] = seen.back();
      seen.pop_back();
    }
  }
};

OpenALOutput::OpenALOutput(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OpenALOutput::~OpenALOutput() = default;

std::unique_ptr<OpenALOutput> OpenALOutput::OpenLoopback() {
  // Set before the first OpenAL call, so that a later ChooseDriver neither forks nor sets a
  // variable that would come too late.
  alStarted = true;
  auto impl = std::make_unique<Impl>();
  impl->loopback = true;
  impl->name = "OpenAL Soft loopback";
  impl->device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!impl->device) throw std::runtime_error("OpenAL: cannot open a loopback device");
  // Pairs of key and value, ended by 0. The single auxiliary send is the one through which
  // ApplyVoice feeds a mixer's reverb.
  ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                         ALC_FREQUENCY, kLoopbackRate, ALC_MAX_AUXILIARY_SENDS, 1, 0};
  if (!alcIsRenderFormatSupportedSOFT(impl->device, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT))
    throw std::runtime_error("OpenAL: the loopback device does not render 48 kHz stereo float");
  impl->Start(attributes);
  return std::unique_ptr<OpenALOutput>(new OpenALOutput(std::move(impl)));
}

bool OpenALOutput::ChooseDriver() {
  // A local static runs its initializer once, so the probe and the warning happen at most once per
  // process.
  static const bool realDevice = [] {
    if (alStarted || DefaultDeviceOpensInChild()) return true;
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::cerr << "[warning] sound: no sound device opens; OpenAL Soft's null driver takes the sound, "
                 "so the game runs silent\n";
    return false;
  }();
  return realDevice;
}

std::unique_ptr<OpenALOutput> OpenALOutput::OpenDefault() {
  alStarted = true;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    // The driver is chosen for good now; an unrendered loopback device keeps the same
    // state without sound.
    LogWarning("no sound device could be opened; the game runs without sound");
    auto output = OpenLoopback();
    output->impl_->name = "no device";
    return output;
  }
  auto impl = std::make_unique<Impl>();
  impl->device = device;
  // alStarted is already true here, so this never probes: it returns the answer of an earlier
  // ChooseDriver call, or true when there was none.
  impl->audible = ChooseDriver();
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  impl->name = name ? name : "default device";
  ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 1, 0};
  impl->Start(attributes);
  return std::unique_ptr<OpenALOutput>(new OpenALOutput(std::move(impl)));
}

void OpenALOutput::Submit(const AudioMix& mix) { impl_->Submit(mix); }

void OpenALOutput::Render(std::span<float> stereo) {
  if (!impl_->loopback) throw std::logic_error("OpenALOutput::Render needs a loopback device");
  // Counted in frames of two floats: a span of 960 floats takes 480 frames, 10 ms at 48 kHz. It
  // works on the device itself, so no context needs to be current.
  alcRenderSamplesSOFT(impl_->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

bool OpenALOutput::audible() const { return impl_->audible; }
const std::string& OpenALOutput::deviceName() const { return impl_->name; }

}  // namespace sd
