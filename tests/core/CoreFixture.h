#pragma once
#include <gtest/gtest.h>

#include "engine/backend/EngineModules.h"

#include <memory>
#include <sstream>

#include "tests/core/TestComponents.h"

namespace coretest {

inline sd::EngineConfig FixtureConfig() {
  sd::EngineConfig config;
  config.contentDir = SIXDOORS_TEST_FIXTURES "/core";
  config.project = sd::ProjectSettings::Load(config.contentDir + "/assets/project.json");
  return config;
}

// A fresh engine on the core fixtures, with a trace captured in memory.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    KeptService::instance = {};
    engine = std::make_unique<sd::Engine>(FixtureConfig(), sd::EngineModules());
    engine->trace().SetOutput(&trace);
  }
  void TearDown() override { engine.reset(); }
  void Frames(int n, double step = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine->Frame(step);
  }
  std::vector<std::string> JournalWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& line : Journal())
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }

  std::ostringstream trace;
  std::unique_ptr<sd::Engine> engine;
};

}  // namespace coretest
