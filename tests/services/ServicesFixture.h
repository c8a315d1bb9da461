#pragma once
#include <optional>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/EngineModules.h"
#include "engine/services/Services.h"

namespace servicestest {

// An engine with the outside services set up as the test's options say, its trace
// captured in memory and a data folder of its own.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::path(::testing::TempDir()) /
              ("sixdoors_services_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override {
    engine.reset();
    std::filesystem::remove_all(dataDir);
  }

  void Start(const sd::ServiceOptions& options = {}, bool withDataDir = true) {
    sd::EngineConfig config;
    if (withDataDir) {
      config.dataDir = dataDir.string();
    } else {
      // No HOME or XDG_DATA_HOME either, so no data folder is known at all.
      config.environment = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    }
    sd::ModuleSettings modules;
    modules.services = options;
    engine = std::make_unique<sd::Engine>(config, sd::EngineModules(std::move(modules)));
    trace.str("");
    engine->trace().SetOutput(&trace);
    services = &engine->module<sd::Services>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
  }
  long long frame() const { return engine->time().frameCount; }

  // The `service` events of the trace, as {"service", "call", arguments...} without the stamp.
  std::vector<nlohmann::json> ServiceEvents(const std::string& service) const {
    std::vector<nlohmann::json> out;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
      auto event = nlohmann::json::parse(line);
      if (event["event"] != "service" || event["service"] != service) continue;
      for (auto key : {"frame", "t", "rt", "event"}) event.erase(key);
      out.push_back(std::move(event));
    }
    return out;
  }
  std::vector<std::string> Calls(const std::string& service) const {
    std::vector<std::string> out;
    for (auto& e : ServiceEvents(service)) out.push_back(e["call"]);
    return out;
  }
  std::vector<sd::ServiceCard> OpenKinds() const {
    std::vector<sd::ServiceCard> out;
    for (auto& card : services->cards()) out.push_back(card.kind);
    return out;
  }

  std::filesystem::path dataDir;
  std::ostringstream trace;
  std::unique_ptr<sd::Engine> engine;
  sd::Services* services = nullptr;
};

}  // namespace servicestest
