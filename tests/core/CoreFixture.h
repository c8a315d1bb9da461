#pragma once
#include <string>
#include <vector>

#include "tests/core/TestComponents.h"
#include "tests/support/SceneRun.h"

namespace coretest {

inline sd::EngineConfig FixtureConfig() {
  sd::EngineConfig config;
  config.contentDir = testsupport::Fixtures("core");
  config.project = sd::ProjectSettings::Load(config.contentDir + "/assets/project.json");
  return config;
}

// A fresh engine on the core fixtures, on the shared harness; the test components' journal and
// kept service start empty too.
class CoreTest : public testsupport::RunTest {
 protected:
  void SetUp() override {
    Journal().clear();
    KeptService::instance = {};
    StartEngine(FixtureConfig());
  }
  std::vector<std::string> JournalWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& line : Journal())
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }
};

}  // namespace coretest
