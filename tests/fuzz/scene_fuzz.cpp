// A scene file through the JSON reader and the scene loader, with the game's components
// and prefabs, as the game loads one.
#include "engine/core/Errors.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneLoader.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const sd::ProjectSettings project = sd::ProjectSettings::Load(SIXDOORS_SOURCE_CONTENT_DIR "/assets/project.json");
  static const sd::SceneLoader loader(SIXDOORS_SOURCE_CONTENT_DIR, project);
  try {
    loader.LoadFile(fuzz::AsFile(data, size, "Fuzz.json"), "Fuzz");
  } catch (const sd::LoadError&) {
  }
  return 0;
}
