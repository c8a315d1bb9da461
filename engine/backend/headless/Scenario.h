#pragma once
// Scenario files: {"steps": [...]}, each step a time ("at" real seconds, or "frame") and
// one action, as a tester would play them. Parsing checks everything the file alone can
// tell; ScenarioCheck checks paths and operations against the scenes and the registry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Math.h"

namespace sd {

// A scenario that cannot be run; the message names the file, the step's index and what is wrong.
class ScenarioError : public LoadError {
 public:
  explicit ScenarioError(const std::string& what) : LoadError(what) {}
};

struct ScenarioStep {
  enum class Action { Input, TimeScale, Place, Call, Dump, Quit };

  size_t index = 0;    // its place in the file's "steps" list
  std::string name;    // the action as written: "key_down", "place", ...
  long long frame = 1; // the frame it runs in; the first frame is 1
  Action action = Action::Quit;

  InputEvent input;                  // Input
  float timeScale = 1;               // TimeScale
  std::string object;                // Place, Call, Dump, and a tap's target
  std::optional<Vec3> position;      // Place, world space
  std::optional<Quat> rotation;      // Place, world space
  std::string component, operation;  // Call
  Json arg;                          // Call; null when there is none

  // "steps[3] (place)", how messages name the step.
  std::string label() const;
};

struct Scenario {
  std::string source;  // the file, for messages
  std::vector<ScenarioStep> steps;

  bool hasQuit() const;
};

// `frameStep` turns "at" seconds into frames: a step runs in the first frame whose real time reaches it.
Scenario ParseScenario(std::string_view text, const std::string& source, double frameStep);
Scenario LoadScenarioFile(const std::string& path, double frameStep);

}  // namespace sd
