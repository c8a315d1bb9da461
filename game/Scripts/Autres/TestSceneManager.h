#pragma once
// A testers' scene: frees the player one frame after it starts, and its button loads the game.
#include "engine/core/Reflection.h"

class TestSceneManager : public sd::Component {
  SD_COMPONENT(TestSceneManager)

 public:
  void OnClickButton_LoadGame();

  void Start() override;

 private:
  sd::Sequence FreePlayer();
};
