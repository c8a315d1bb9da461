#pragma once
// Components the game-flow fixture scenes use; registered by the tests, never in the game.
#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"

namespace gameflowtest {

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

// Counts the calls that trigger zones make to it.
class CallCounter : public sd::Component {
  SD_COMPONENT(CallCounter)
 public:
  int entered = 0;
  int stayed = 0;
  int exited = 0;
  void Enter() { ++entered; }
  void Stay() { ++stayed; }
  void Exit() { ++exited; }
};

// Runs the review request as a step of its own sequence, as the game manager does.
class ReviewCaller : public sd::Component {
  SD_COMPONENT(ReviewCaller)
 public:
  long long startedFrame = -1;
  long long endedFrame = -1;
  void Run();

 private:
  sd::Sequence AskForReview();
};

}  // namespace gameflowtest
