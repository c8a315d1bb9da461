#pragma once
// Loaded assets by key (the file's full path), so that every user of one file shares
// one copy. Entries are weak: an asset nobody holds is freed and read again on next use.
#include <map>
#include <memory>
#include <string>

namespace sd {

template <class T>
class AssetCache {
 public:
  template <class Load>
  std::shared_ptr<T> Get(const std::string& key, Load&& load) {
    if (auto it = entries_.find(key); it != entries_.end())
      if (auto held = it->second.lock()) return held;
    std::shared_ptr<T> loaded = load();
    entries_[key] = loaded;
    return loaded;
  }

 private:
  std::map<std::string, std::weak_ptr<T>> entries_;
};

}  // namespace sd
