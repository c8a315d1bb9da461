#pragma once
// An engine on the harness's fresh data folder, restarted on it as at the next launch.
#include <string>

#include "engine/save/SaveStore.h"
#include "tests/support/SceneRun.h"

namespace savetest {

class SaveTest : public testsupport::RunTest {
 protected:
  void SetUp() override { Restart(); }

  // A new engine on the same folder, as at the next launch.
  void Restart() {
    sd::EngineConfig config;
    config.dataDir = Folder();
    StartEngine(config);
  }
  bool Traced(const std::string& fragment) const { return TraceText().find(fragment) != std::string::npos; }
  int Errors() { return engine().errorCount(); }
  // The data folder, or a file in it.
  std::string Folder(const std::string& name = {}) const { return (name.empty() ? dataDir() : dataDir() / name).string(); }
  std::string SaveFile() const { return Folder("save.json"); }
};

}  // namespace savetest
