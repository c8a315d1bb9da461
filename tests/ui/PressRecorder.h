#pragma once
// A test-only component that records what the scene's event lists call on it.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace sd::test {

class PressRecorder : public Component {
  SD_COMPONENT(PressRecorder)
 public:
  void Record(std::string what) { presses.push_back(std::move(what)); }
  void RecordValue(float value) { values.push_back(value); }

  std::vector<std::string> presses;
  std::vector<float> values;
};

}  // namespace sd::test
