#pragma once
// The two stores, owned by the engine so that they live exactly as long as it does; made
// in the data folder when first used. The SaveStore and Prefs functions reach them.
#include <optional>

#include "engine/core/Engine.h"
#include "engine/save/KeyValueStore.h"

namespace sd {

class SaveModule : public EngineModule {
 public:
  explicit SaveModule(Engine& engine) : engine_(engine) {}

  KeyValueStore& save() { return Stores().save; }
  KeyValueStore& prefs() { return Stores().prefs; }

 private:
  struct StorePair {
    KeyValueStore save;
    KeyValueStore prefs;
  };
  StorePair& Stores();

  Engine& engine_;
  std::optional<StorePair> stores_;
};

}  // namespace sd
