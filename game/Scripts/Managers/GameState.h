#pragma once
#include "engine/core/FieldCodec.h"

// Which scene's manager was created last.
enum class GameState { None = 0, Menu = 1, InGame = 2, StartScreen = 3 };

SD_ENUM_NAMES(GameState, {0, "None"}, {1, "Menu"}, {2, "InGame"}, {3, "StartScreen"})
