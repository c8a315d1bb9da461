#pragma once
// The sound device, through OpenAL Soft: it mirrors the engine's voices into OpenAL
// sources, applies each mixer's master volume as gain and its reverb parameters to an
// EFX reverb that the mixer's sources send to.
//
//   Desktop:  OpenALOutput::ChooseDriver();   // first, before any other OpenAL call or thread
//             ...
//             engine.module<AudioSystem>().SetOutput(OpenALOutput::OpenDefault());
//   Tests:    OpenALOutput& out = engine.module<AudioSystem>().SetOutput(OpenALOutput::OpenLoopback());
//             engine.Frame(dt); out.Render(samples);   // interleaved stereo floats
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace sd {

class OpenALOutput final : public AudioOutput {
 public:
  static constexpr int kLoopbackRate = 48000;

  // A device that renders only when asked (48 kHz stereo float). Throws
  // std::runtime_error when OpenAL Soft cannot make one.
  static std::unique_ptr<OpenALOutput> OpenLoopback();
  // OpenAL Soft takes its driver once per process, at the first call, and does not fall
  // back by itself when the system's has no device. So this tries the default device in a
  // child process and, when none opens, makes OpenAL Soft take its null driver (sound to
  // nowhere) and says so once on standard error. Call it before any other OpenAL call and
  // before the process starts threads; later calls return the first answer. True when a
  // real device opens (or OpenAL was already in use, so that nothing could be chosen).
  static bool ChooseDriver();
  // The system's default device (the null driver's after ChooseDriver found none). When
  // even that fails, it logs a warning and mixes into a loopback device that nobody
  // renders, so the game runs on without sound.
  static std::unique_ptr<OpenALOutput> OpenDefault();

  ~OpenALOutput() override;
  OpenALOutput(const OpenALOutput&) = delete;
  OpenALOutput& operator=(const OpenALOutput&) = delete;

  void Submit(const AudioMix& mix) override;
  // Loopback only: mixes the next stereo.size() / 2 frames into `stereo`.
  void Render(std::span<float> stereo);
  // True when sound reaches a real device.
  bool audible() const;
  // The device's name, for the log.
  const std::string& deviceName() const;

 private:
  struct Impl;
  explicit OpenALOutput(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace sd
