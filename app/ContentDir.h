#pragma once
#include <string>

// Where game/scenes, game/prefabs and game/assets are: the --content folder when given,
// else the installed share/sixdoors beside the executable, else the source tree it was
// built from. Never the working directory. Empty when none holds scenes.
std::string FindContentDir(const std::string& requested);
