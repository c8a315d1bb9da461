#pragma once
// The game's saved data and the engine's preferences: two key-value stores in the data
// folder (see DataFolder), save.json and prefs.json, opened when first used.
//
//   if (!sd::SaveStore::Load("hasSeenAnalyticsGDPR", false)) ...
//   sd::SaveStore::Save("Language", CurrentLanguage);   // an enumeration, by its number
//   sd::SaveStore::DeleteFile();
//   sd::Prefs::DeleteAll();
#include <string>
#include <string_view>

#include "engine/save/KeyValueStore.h"

namespace sd {

namespace SaveStore {
// The store of the game's save keys: the default file.
KeyValueStore& Default();

inline bool HasKey(std::string_view key) { return Default().HasKey(key); }
template <StoredValue T>
T Load(std::string_view key, T fallback) {
  return Default().Load(key, std::move(fallback));
}
inline std::string Load(std::string_view key, const char* fallback) { return Default().Load(key, fallback); }
template <StoredValue T>
void Save(std::string_view key, const T& value) {
  Default().Save(key, value);
}
inline void Save(std::string_view key, const char* value) { Default().Save(key, value); }
// Deletes the default file: every key reads as absent afterwards.
inline void DeleteFile() { Default().DeleteAll(); }
}  // namespace SaveStore

namespace Prefs {
// The engine's own preferences, apart from the game's saves.
KeyValueStore& Store();
inline void DeleteAll() { Store().DeleteAll(); }
}  // namespace Prefs

}  // namespace sd
