// A scenario file, as --scenario reads one.
#include "engine/backend/headless/Scenario.h"
#include "engine/core/Errors.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    sd::ParseScenario(fuzz::Text(data, size), "fuzz.json", 1.0 / 60);
  } catch (const sd::LoadError&) {
  }
  return 0;
}
