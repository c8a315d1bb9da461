#pragma once
// An engine with the outside services set up as the test's options say, on the shared harness.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/EngineModules.h"
#include "engine/services/Services.h"
#include "tests/support/SceneRun.h"

namespace servicestest {

class ServicesTest : public testsupport::RunTest {
 protected:
  void Start(const sd::ServiceOptions& options = {}, bool withDataDir = true) {
    sd::EngineConfig config;
    if (withDataDir) {
      config.dataDir = dataFolder.string();
    } else {
      // No HOME or XDG_DATA_HOME either, so no data folder is known at all.
      config.environment = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    }
    sd::ModuleSettings modules;
    modules.services = options;
    services = &StartEngine(config, sd::EngineModules(std::move(modules))).module<sd::Services>();
  }
  std::vector<sd::ServiceCard> OpenKinds() const {
    std::vector<sd::ServiceCard> out;
    for (auto& card : services->cards()) out.push_back(card.kind);
    return out;
  }

  // Not made yet: the services make it when they first write.
  const std::filesystem::path dataFolder = dataDir() / "data";
  sd::Services* services = nullptr;
};

}  // namespace servicestest
