/*
 * Opens both stores together on the first request for either, then hands back the same pair; the
 * game-wide functions reach them through the current engine.
 */
#include "engine/save/SaveStore.h"

#include "engine/save/DataFolder.h"
#include "engine/save/SaveModule.h"

namespace sd {

namespace {
std::string InFolder(const std::string& folder, const char* file) {
  // An empty folder has to give an empty path: joined as usual, it would name /save.json in the
  // root directory.
  return folder.empty() ? std::string() : folder + "/" + file;
}
}  // namespace

SaveModule::StorePair& SaveModule::Stores() {
  if (stores_) return *stores_;
  const std::string folder = DataFolder(engine_.config());
  stores_.emplace(StorePair{{engine_, "save", InFolder(folder, "save.json")}, {engine_, "prefs", InFolder(folder, "prefs.json")}});
  if (folder.empty())
    engine_.Log(LogLevel::Warning, "no data folder (no --data-dir, XDG_DATA_HOME or HOME): saves last for this run only");
  return *stores_;
}

KeyValueStore& SaveStore::Default() { return Engine::Current().module<SaveModule>().save(); }
KeyValueStore& Prefs::Store() { return Engine::Current().module<SaveModule>().prefs(); }

}  // namespace sd
