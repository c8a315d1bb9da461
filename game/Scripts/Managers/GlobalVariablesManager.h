#pragma once
#include "game/Scripts/Managers/GameState.h"

// Holds the game state for the whole run; it survives every scene load and is never reset.
class GlobalVariablesManager {
 public:
  static inline GameState CurrentGameState = GameState::None;
};
