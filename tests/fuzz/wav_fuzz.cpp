// A sound file.
#include <span>

#include "engine/audio/WavFile.h"
#include "engine/core/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    // The span only views the fuzzer's bytes, so it is valid during this call alone.
    sd::ParseWav(std::span<const uint8_t>(data, size), "fuzz.wav");
  } catch (const sd::LoadError&) {
  }
  return 0;
}
