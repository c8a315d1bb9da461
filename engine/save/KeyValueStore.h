#pragma once
// A key-value store kept in one JSON file: typed loads with a default, a key test, saves
// written through at once and atomically, and deletion of the whole file. A file that
// cannot be read or parsed is logged, kept aside as NAME.corrupt-N and read as empty, so
// a bad file never crashes the game and is never silently overwritten.
#include <concepts>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

namespace sd {

class Engine;

// What a store holds: flags, whole numbers, decimals, texts, and enumerations by number.
template <class T>
concept StoredValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
                      std::same_as<T, std::string> || std::is_enum_v<T>;

class KeyValueStore {
 public:
  // `storeName` names the store in trace events ("save", "prefs"). With an empty path
  // the store lives in memory only.
  KeyValueStore(Engine& engine, std::string storeName, std::string path);

  const std::string& path() const { return path_; }
  bool HasKey(std::string_view key);

  // The stored value, or `fallback` when the key is absent or holds another type (logged).
  template <StoredValue T>
  T Load(std::string_view key, T fallback) {
    if constexpr (std::is_enum_v<T>)
      return static_cast<T>(LoadValue(key, static_cast<int>(fallback)));
    else
      return LoadValue(key, std::move(fallback));
  }
  std::string Load(std::string_view key, const char* fallback) { return LoadValue(key, std::string(fallback)); }

  // Stores the value and writes the file at once.
  template <StoredValue T>
  void Save(std::string_view key, const T& value) {
    if constexpr (std::is_enum_v<T>)
      Put(key, static_cast<int>(value));
    else if constexpr (std::is_same_v<T, float>)
      Put(key, ShortestDecimal(value));
    else
      Put(key, value);
  }
  void Save(std::string_view key, const char* value) { Put(key, std::string(value)); }

  // Removes every entry and the file itself.
  void DeleteAll();

  // For tests: runs inside every write, once the new contents are on disk and before they
  // replace the old file.
  void SetBeforeRenameHook(std::function<void()> hook) { beforeRename_ = std::move(hook); }

 private:
  using Json = nlohmann::json;

  bool LoadValue(std::string_view key, bool fallback);
  int LoadValue(std::string_view key, int fallback);
  float LoadValue(std::string_view key, float fallback);
  std::string LoadValue(std::string_view key, std::string fallback);
  const Json* Find(std::string_view key);
  void WrongType(std::string_view key, const Json& value, const char* expected);
  // A float as the double with the same shortest decimal form, so 0.1f is stored as 0.1.
  static double ShortestDecimal(float value);
  void Put(std::string_view key, Json value);
  void EnsureLoaded();
  void ReadFile();
  void SetAside(const std::string& reason);
  void WriteFile();

  Engine& engine_;
  std::string storeName_;
  std::string path_;
  Json entries_ = Json::object();
  bool loaded_ = false;
  bool writable_ = true;  // false once a bad file could not be moved out of the way
  std::function<void()> beforeRename_;
};

}  // namespace sd
