#include "engine/save/SaveStore.h"

#include "engine/core/Engine.h"
#include "engine/save/DataFolder.h"

namespace sd {

namespace {

std::string InFolder(const std::string& folder, const char* file) {
  return folder.empty() ? std::string() : folder + "/" + file;
}

// The two stores, owned by the engine so that they live exactly as long as it does.
struct StoredData : EngineModule {
  explicit StoredData(Engine& engine) : StoredData(engine, DataFolder(engine.config())) {}
  StoredData(Engine& engine, const std::string& folder)
      : save(engine, "save", InFolder(folder, "save.json")), prefs(engine, "prefs", InFolder(folder, "prefs.json")) {
    if (folder.empty())
      engine.Log(LogLevel::Warning, "no data folder (no --data-dir, XDG_DATA_HOME or HOME): saves last for this run only");
  }
  KeyValueStore save;
  KeyValueStore prefs;
};

StoredData& Data() {
  Engine& engine = Engine::Current();
  return engine.EnsureModule<StoredData>(engine);
}

}  // namespace

KeyValueStore& SaveStore::Default() { return Data().save; }
KeyValueStore& Prefs::Store() { return Data().prefs; }

}  // namespace sd
