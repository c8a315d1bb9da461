// A save file as the game finds it at start: read, its keys loaded as each type, then a
// save written over it (or beside it, when it was set aside).
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/save/KeyValueStore.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static sd::Engine engine{sd::EngineConfig{}};
  const std::string path = fuzz::AsFile(data, size, "save.json");
  {
    sd::KeyValueStore store(engine, "save", path);
    for (const char* key : {"Language", "MasterVolume", "hasSeenAnalyticsGDPR", "counter"}) {
      store.Load(key, 0);
      store.Load(key, 0.0f);
      store.Load(key, false);
      store.Load(key, "");
    }
    store.Save("QualityLevelIndex", 2);
  }
  // A set-aside file must not pile up over a long run.
  const auto folder = std::filesystem::path(path).parent_path();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  return 0;
}
