#pragma once
// Components the flow tests' fixture scenes use; registered here, never in the game.
#include <string>

#include "engine/core/Reflection.h"

namespace flowatest {

// Counts the presses its button binding passes on.
class TapCounter : public sd::Component {
  SD_COMPONENT(TapCounter)
 public:
  int presses = 0;
  void Press() { ++presses; }
};

// Loads a scene by name, as a scene's own flow would.
class SceneSwitch : public sd::Component {
  SD_COMPONENT(SceneSwitch)
 public:
  void Load(std::string scene);
};

}  // namespace flowatest
