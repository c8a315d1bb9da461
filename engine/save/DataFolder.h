#pragma once
// The folder that holds the game's saves and preferences.
#include <string>

#include "engine/core/Engine.h"

namespace sd {

// The configured data folder, else $XDG_DATA_HOME/sixdoors, else ~/.local/share/sixdoors;
// empty when none of them is known (the stores then live in memory only).
std::string DataFolder(const EngineConfig& config);

}  // namespace sd
