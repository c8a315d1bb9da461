#pragma once
// The one way a test runs the engine: a headless run of a scene (or an engine with no backend),
// stepped frame by frame, its trace kept in memory and a data folder of its own.
// Every start first puts back all class-wide state an earlier run left (ResetRunState), so a
// test's result never depends on which test ran before it.
//
//   testsupport::SceneRun run(testsupport::Settings("PlayerTest"));  // or: run.Start(settings)
//   run.Frames(10);
//   EXPECT_TRUE(run.Get<PlayerMovement>("Player").canMove);
//   EXPECT_EQ(run.First("sound", {{"source", "Player/Footsteps"}})["frame"], 7);
//   EXPECT_TRUE(run.Errors().empty());
//
// A test fixture gets all of it as members: `class MyTest : public testsupport::RunTest {};`
// then `Start(testsupport::Settings("Doors", testsupport::Fixtures("gameflow")));` and `Frame();`
// in its cases. A test of one engine module on a scene file of its own:
//
//   testsupport::SceneRun run;
//   sd::Engine& engine = run.StartEngine(config);  // every module of a run, no backend
//   engine.LoadSceneNow(testsupport::Fixtures("ui") + "/content/scenes/Menu.json");
//
// Tests that start the built executable use RunCommand.h instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/EngineModules.h"
#include "engine/backend/GameRunner.h"
#include "engine/core/FieldCodec.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

inline const std::string kGameContent = SIXDOORS_SOURCE_CONTENT_DIR;
inline const std::string kGameProject = kGameContent + "/assets/project.json";
inline constexpr double kStep = 1.0 / 60.0;

// A folder of tests/fixtures.
inline std::string Fixtures(const std::string& folder) { return std::string(SIXDOORS_TEST_FIXTURES) + "/" + folder; }

// A scenario from its steps, written as the JSON inside "steps": [...].
sd::Scenario Steps(const std::string& steps, double frameStep = kStep);

// A run of `scene` (a scene's name or a scene file's path) from `content`, with the project
// settings of `project`; change them before starting it.
sd::RunSettings Settings(const std::string& scene, const std::string& content = kGameContent,
                              const std::string& project = kGameProject);

// A trace's lines, parsed; only those of one event when it is named.
std::vector<sd::TraceJson> Events(const std::string& trace, const std::string& event = {});
std::vector<std::string> Lines(const std::string& trace);

class SceneRun {
 public:
  // Nothing runs until Start.
  SceneRun();
  explicit SceneRun(sd::RunSettings settings, sd::Scenario scenario = {});
  SceneRun(SceneRun&&) noexcept;
  SceneRun& operator=(SceneRun&&) noexcept;
  ~SceneRun();

  // Ends any run before and resets the run state, then checks the scenario and loads the first
  // scene with the trace captured here and, unless the settings name one, this run's data
  // folder (throws as GameRunner::Start does). `prepare` runs after the engine is made,
  // before the scene loads.
  void Start(sd::RunSettings settings, sd::Scenario scenario = {},
             const std::function<void(sd::Engine&)>& prepare = {});
  // An engine of `config` with every module of a run (or those of `modules`), no backend and no
  // scene yet, its trace captured here.
  sd::Engine& StartEngine(sd::EngineConfig config, const sd::ModuleList& modules = sd::EngineModules());
  // Ends the run as the app's quit does: the engine and everything in it go.
  void Stop();

  sd::Engine& engine();
  sd::GameRunner& runner();
  std::filesystem::path dataDir() const { return data_->path(); }
  double step() const { return step_; }

  void Frame();
  void Frames(int count);
  // Frames of another length than the run's step.
  void Frames(int count, double step);
  long long frame();
  // Runs frames until the frame count reaches `last`.
  void RunTo(long long last);
  // Runs frames until the real time reaches `seconds` (the frame that reaches it included).
  void RunUntil(double seconds);
  // Runs frames until `done` holds (checked after each), at most `limit`; the frames it took.
  int FramesUntil(const std::function<bool()>& done, int limit);
  // The runner's own loop, to its frame limit or a quit.
  sd::RunEnd RunToEnd();

  // Input arriving with the next frame.
  void Key(const std::string& key, bool down);
  void MouseMove(float dx, float dy);
  void Click(const std::string& button = "left");
  // A tap at the centre of the UI control at `path`, as a player's would land.
  void Tap(const std::string& path);

  sd::GameObject& Object(const std::string& path);
  template <class T>
  T& Get(const std::string& path) {
    T* component = Object(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component on " + path);
    return *component;
  }
  // A registered field or state of the component of `type` on `path`, as dumps write it.
  sd::Json State(const std::string& path, const std::string& type, const std::string& name);
  float Float(const std::string& path, const std::string& type, const std::string& name);
  bool Flag(const std::string& path, const std::string& type, const std::string& name);
  // A component's fields and inspectable state, as a dump shows them.
  sd::TraceJson StateOf(const std::string& path, const std::string& type);

  // The trace written since the start, or since the last Mark.
  std::string TraceText() const;
  void Mark();
  // The trace's events (of one kind when it is named) whose keys hold the given values.
  std::vector<sd::TraceJson> Events(const std::string& event = {}, const sd::TraceJson& match = sd::TraceJson::object()) const;
  // The first such event; a failure when there is none.
  sd::TraceJson First(const std::string& event, const sd::TraceJson& match = sd::TraceJson::object()) const;
  // The frames of the trace's lines that match.
  std::vector<long long> FramesWhere(const std::function<bool(const sd::TraceJson&)>& match) const;
  // The frames in which an object was shown (or hidden).
  std::vector<long long> ShownAt(const std::string& object, bool value = true) const;
  // The sounds one source made.
  std::vector<sd::TraceJson> Sounds(const std::string& source) const;
  // The calls of one outside service, in order, and each with its arguments (without the stamp).
  std::vector<std::string> ServiceCalls(const std::string& service) const;
  std::vector<sd::Json> ServiceEvents(const std::string& service) const;
  // The texts of the log's error lines.
  std::vector<std::string> Errors() const;

 private:
  std::unique_ptr<TempFolder> data_;
  std::unique_ptr<std::ostringstream> trace_;
  std::unique_ptr<sd::GameRunner> runner_;
  std::unique_ptr<sd::Engine> engine_;
  double step_ = kStep;
  size_t mark_ = 0;
};

// The harness as a test fixture's members.
class RunTest : public ::testing::Test, public SceneRun {};

}  // namespace testsupport
