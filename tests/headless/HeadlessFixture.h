#pragma once
// Runs of the headless fixtures' scenes, on the shared harness.
#include <string>

#include "tests/support/SceneRun.h"

namespace headlesstest {

inline const std::string kContent = testsupport::Fixtures("headless");

using testsupport::Events;
using testsupport::Lines;
using testsupport::SceneRun;
using testsupport::Steps;

inline sd::RunSettings Settings(const std::string& scene) {
  sd::RunSettings settings = testsupport::Settings(scene, kContent, kContent + "/assets/project.json");
  settings.controllerType = "TestController";
  return settings;
}

}  // namespace headlesstest
