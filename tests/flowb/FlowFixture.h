#pragma once
// Headless runs of the game-flow fixture scenes and of the game's own scenes, in this
// process, each with a data folder of its own and its trace kept in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"

namespace flowtest {

inline const std::string kFixtures = SIXDOORS_TEST_FIXTURES "/flowb";
inline const std::string kGame = SIXDOORS_SOURCE_CONTENT_DIR;

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::path(::testing::TempDir()) /
              ("sixdoors_flowb_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
  }
  void TearDown() override {
    runner.reset();
    std::filesystem::remove_all(dataDir);
  }

  // The settings of a run of `scene` from `content`; change them before Start.
  sd::HeadlessSettings Settings(const std::string& scene, const std::string& content = kFixtures) {
    sd::HeadlessSettings settings;
    settings.engine.contentDir = content;
    settings.engine.project = sd::ProjectSettings::Load(kGame + "/assets/project.json");
    settings.engine.dataDir = dataDir.string();
    settings.scene = scene;
    settings.trace = &trace;
    return settings;
  }
  // Loads the first scene; frames then run one by one through Frame or Frames.
  void Start(sd::HeadlessSettings settings, sd::Scenario scenario = {}) {
    step = settings.step;
    runner.reset();
    trace.str("");
    runner = std::make_unique<sd::HeadlessRunner>(std::move(settings), std::move(scenario));
    runner->Start();
  }
  void Start(const std::string& scene) { Start(Settings(scene)); }

  sd::Engine& engine() { return runner->engine(); }
  void Frame() { engine().Frame(step); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  long long frame() { return engine().time().frameCount; }

  sd::GameObject& Object(const std::string& path) {
    sd::GameObject* object = engine().Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* component = Object(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component on " + path);
    return *component;
  }

  // The trace's lines, parsed; only those of one event when it is named.
  std::vector<sd::TraceJson> Events(const std::string& event = {}) const {
    std::vector<sd::TraceJson> out;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
      sd::TraceJson j = sd::TraceJson::parse(line);
      if (event.empty() || j["event"] == event) out.push_back(std::move(j));
    }
    return out;
  }
  // The frames of the trace's lines that match.
  std::vector<long long> FramesWhere(const std::function<bool(const sd::TraceJson&)>& match) const {
    std::vector<long long> out;
    for (auto& e : Events())
      if (match(e)) out.push_back(e["frame"]);
    return out;
  }
  // The frames in which an object was shown (or hidden).
  std::vector<long long> ShownAt(const std::string& object, bool value = true) const {
    return FramesWhere([&](const sd::TraceJson& e) {
      return e["event"] == "active" && e["object"] == object && !e.contains("component") && e["value"] == value;
    });
  }
  // A component's fields and inspectable state, as a dump shows them.
  sd::TraceJson StateOf(const std::string& path, const std::string& type) {
    const sd::TraceJson dump = engine().Dump(Object(path));
    for (auto& c : dump["components"])
      if (c["type"] == type) return c;
    throw std::runtime_error("no " + type + " on " + path);
  }
  // The calls of one outside service, in order.
  std::vector<std::string> ServiceCalls(const std::string& service) const {
    std::vector<std::string> out;
    for (auto& e : Events("service"))
      if (e["service"] == service) out.push_back(e["call"]);
    return out;
  }
  // Error lines of the log.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (auto& e : Events("log"))
      if (e["level"] == "error") out.push_back(e["text"]);
    return out;
  }

  std::filesystem::path dataDir;
  std::ostringstream trace;
  std::unique_ptr<sd::HeadlessRunner> runner;
  double step = 1.0 / 60.0;
};

}  // namespace flowtest
