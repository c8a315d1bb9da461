#pragma once
// Runs of the headless fixtures' scenes, in this process.
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"

namespace headlesstest {

inline const std::string kContent = SIXDOORS_TEST_FIXTURES "/headless";

inline sd::HeadlessSettings Settings(const std::string& scene, std::ostream* trace = nullptr) {
  sd::HeadlessSettings settings;
  settings.engine.contentDir = kContent;
  settings.engine.project = sd::ProjectSettings::Load(kContent + "/assets/project.json");
  settings.scene = scene;
  settings.trace = trace;
  settings.controllerType = "TestController";
  return settings;
}

// A scenario from its steps, written as the JSON inside "steps": [...].
inline sd::Scenario Steps(const std::string& steps, double frameStep = 1.0 / 60.0) {
  return sd::ParseScenario("{\"steps\": [" + steps + "]}", "test.json", frameStep);
}

// The trace's lines, parsed; only those of one event when it is named.
inline std::vector<sd::TraceJson> Events(const std::string& trace, const std::string& event = {}) {
  std::vector<sd::TraceJson> out;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    sd::TraceJson j = sd::TraceJson::parse(line);
    if (event.empty() || j["event"] == event) out.push_back(std::move(j));
  }
  return out;
}

inline std::vector<std::string> Lines(const std::string& trace) {
  std::vector<std::string> out;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) out.push_back(line);
  return out;
}

}  // namespace headlesstest
