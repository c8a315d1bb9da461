/*
 * Base fixture of the audio tests: it starts an engine and fetches its audio module, and the tests
 * then load clips and mixers by file name, hang them on new sources and step frames.
 */
#pragma once
// An engine over tests/fixtures/audio, with helpers to make sources and step frames.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "tests/support/SceneRun.h"

namespace sd::test {

using testsupport::kStep;

inline std::string AudioFixtures() { return std::string(SIXDOORS_TEST_FIXTURES) + "/audio"; }

inline EngineConfig AudioFixtureConfig() {
  EngineConfig config;
  config.contentDir = AudioFixtures();
  return config;
}

class AudioTest : public testsupport::RunTest {
 protected:
  // Members initialize in declaration order: audio needs the engine, so it has to stay below it.
  Engine& engine = StartEngine(AudioFixtureConfig());
  AudioSystem& audio = engine.module<AudioSystem>();

  Ref<AudioClip> Clip(const std::string& file) {
    // The first argument is the file to read, the second the asset name that name() and the trace
    // show.
    return audio.LoadClip(AudioFixtures() + "/assets/sounds/" + file, "sounds/" + file);
  }
  Ref<AudioMixer> Mixer(const std::string& file) {
    return audio.LoadMixer(AudioFixtures() + "/assets/audio/" + file, "audio/" + file);
  }
  AudioSource& Source(const std::string& name, const Ref<AudioClip>& clip = {}) {
    auto& source = engine.CreateObject(name).AddComponent<AudioSource>();
    source.setClip(clip);
    return source;
  }
  void Run(int frames) { Frames(frames); }
};

}  // namespace sd::test
