/*
 * Answers typed loads and saves from one JSON object in memory. The file is read on first use, not
 * at construction, and each save writes the whole object back. Loads go through Find and saves
 * through Put, and both make sure the file has been read first. File trouble is logged instead of
 * thrown: an unusable file is moved aside, and if that fails the store stops touching the disk.
 */
#include "engine/save/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/JsonFile.h"
#include "engine/save/AtomicFile.h"

namespace sd {

namespace {

// Far beyond any save of ours; a larger file is set aside rather than read.
constexpr size_t kMaxStoreBytes = 64u << 20;

}  // namespace

KeyValueStore::KeyValueStore(Engine& engine, std::string storeName, std::string path)
    : engine_(engine), storeName_(std::move(storeName)), path_(std::move(path)) {}

bool KeyValueStore::HasKey(std::string_view key) { return Find(key) != nullptr; }

// The pointer leads into entries_, so use it before the next Put or DeleteAll. It is null when the
// key is absent.
const KeyValueStore::Json* KeyValueStore::Find(std::string_view key) {
  EnsureLoaded();
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &*it;
}

// Only logs; the stored value stays as it is until something saves over it.
void KeyValueStore::WrongType(std::string_view key, const Json& value, const char* expected) {
  engine_.Log(LogLevel::Warning, storeName_ + " store: \"" + std::string(key) + "\" holds " + Excerpt(value) +
                                     ", not " + expected + "; reading the default");
}

bool KeyValueStore::LoadValue(std::string_view key, bool fallback) {
  const Json* value = Find(key);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  WrongType(key, *value, "a flag");
  return fallback;
}

int KeyValueStore::LoadValue(std::string_view key, int fallback) {
  const Json* value = Find(key);
  if (!value) return fallback;
  if (value->is_number_integer()) {
    // Read wide and checked before narrowing: 3000000000 is above the int maximum of 2147483647,
    // so it yields the fallback with a warning. A stored 3.0 is not an integer in JSON terms and
    // ends the same way.
    const auto number = value->get<long long>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
      return static_cast<int>(number);
  }
  WrongType(key, *value, "a whole number");
  return fallback;
}

float KeyValueStore::LoadValue(std::string_view key, float fallback) {
  const Json* value = Find(key);
  if (!value) return fallback;
  // Whole numbers are accepted too, so a stored 2 loads as 2.0f.
  if (value->is_number()) return value->get<float>();
  WrongType(key, *value, "a number");
  return fallback;
}

std::string KeyValueStore::LoadValue(std::string_view key, std::string fallback) {
  const Json* value = Find(key);
  if (!value) return fallback;
  if (value->is_string()) return value->get<std::string>();
  WrongType(key, *value, "a text");
  return fallback;
}

double KeyValueStore::ShortestDecimal(float value) {
  char text[32];
  // Writes the fewest digits that still identify the float, then parses them as a double. For 0.1f
  // the text is "0.1" and the result 0.1, whereas plain widening would store 0.10000000149011612.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double result = value;
  std::from_chars(text, end, result);
  return result;
}

void KeyValueStore::Put(std::string_view key, Json value) {
  // Without this, a save made before any load would write a file holding only the new key and lose
  // the others.
  EnsureLoaded();
  // Traced before the next line moves the value away.
  engine_.trace().Emit("save", {{"store", storeName_}, {"key", std::string(key)}, {"value", TraceJson(value)}});
  entries_[std::string(key)] = std::move(value);
  WriteFile();
}

void KeyValueStore::DeleteAll() {
  engine_.trace().Emit("save", {{"store", storeName_}, {"delete", true}});
  entries_ = Json::object();
  // Counts as loaded without reading the file; otherwise the next access could bring old entries
  // back if the file could not be deleted.
  loaded_ = true;
  // A store kept in memory has nothing to delete, and a bad file that could not be moved aside is
  // left where it is.
  if (path_.empty() || !writable_) return;
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
    engine_.Log(LogLevel::Error, storeName_ + " store: cannot delete " + path_ + ": " + std::strerror(errno));
  ::unlink(TemporaryPathFor(path_).c_str());  // left by a write cut short
}

void KeyValueStore::EnsureLoaded() {
  if (loaded_) return;
  // Set before reading, so a failed read is not repeated on every access.
  loaded_ = true;
  if (!path_.empty()) ReadFile();
}

void KeyValueStore::ReadFile() {
  // A missing file is the normal state before the first save: the store starts empty and nothing
  // is logged.
  if (FileProblem(path_) == kFileNotFound) return;
  // The reader's messages start with the path, which the line names already.
  auto reason = [&](const LoadError& e) { return std::string(e.what()).substr(path_.size() + 2); };
  std::string text;
  try {
    text = ReadFileContents(path_, kMaxStoreBytes);
  } catch (const LoadError& e) {
    return SetAside(reason(e));
  }
  Json parsed;
  try {
    parsed = ParseJson(text, path_);
  } catch (const LoadError& e) {
    return SetAside("it is not valid JSON: " + reason(e));
  }
  // Valid JSON such as [1, 2] is refused as well, because lookups and saves by key need an object.
  if (!parsed.is_object()) return SetAside("it does not hold an object of keys");
  // Assigned only after every check has passed, so each failure above leaves the store empty.
  entries_ = std::move(parsed);
}

void KeyValueStore::SetAside(const std::string& reason) {
  // Tries numbers until one is free: with .corrupt-1 and .corrupt-2 taken, the file becomes
  // .corrupt-3.
  for (int n = 1;; ++n) {
    const std::string aside = path_ + ".corrupt-" + std::to_string(n);
    // RENAME_NOREPLACE: an earlier kept-aside file is never overwritten.
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      engine_.Log(LogLevel::Error, storeName_ + " store: " + path_ + " is unusable (" + reason + "); kept as " + aside +
                                       " and starting empty");
      return;
    }
    // Only a taken name is worth another number; any other error ends the search.
    if (errno != EEXIST) break;
  }
  // From here on WriteFile and DeleteAll return early, which preserves the bad file on disk.
  writable_ = false;
  engine_.Log(LogLevel::Error, storeName_ + " store: " + path_ + " is unusable (" + reason +
                                   ") and cannot be moved aside (" + std::strerror(errno) +
                                   "); starting empty, and this run's saves stay in memory");
}

void KeyValueStore::WriteFile() {
  if (path_.empty() || !writable_) return;
  try {
    // The replace handler turns invalid UTF-8 in a text into the replacement character; the
    // default handler would throw and the save would be lost.
    WriteFileAtomically(path_, entries_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", beforeRename_);
  } catch (const std::exception& e) {
    // The value stays in entries_, and since each write covers the whole object, a later
    // successful save stores it too.
    engine_.Log(LogLevel::Error, storeName_ + " store: the save was not written (" + std::string(e.what()) +
                                     "); the value holds for this run only");
  }
}

}  // namespace sd
