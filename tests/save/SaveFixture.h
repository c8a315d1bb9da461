#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/backend/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "tests/support/TempFolder.h"

namespace savetest {

// An engine whose data folder is a fresh temporary one, with its trace in memory.
class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override { engine.reset(); }

  // A new engine on the same folder, as at the next launch.
  void Restart() {
    engine.reset();
    trace.str("");
    sd::EngineConfig config;
    config.dataDir = folder.path();
    engine = std::make_unique<sd::Engine>(config, sd::EngineModules());
    engine->trace().SetOutput(&trace);
  }
  bool Traced(const std::string& fragment) const { return trace.str().find(fragment) != std::string::npos; }
  int Errors() const { return engine->errorCount(); }
  std::string SaveFile() const { return folder / "save.json"; }

  testsupport::TempFolder folder;
  std::ostringstream trace;
  std::unique_ptr<sd::Engine> engine;
};

}  // namespace savetest
