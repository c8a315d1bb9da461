/*
 * Builds the content folder and the headless run that the flow tests share. The folder is made of
 * links on first use and stays until the process ends. Each FlowRun then starts its own engine on
 * that folder, writes the trace into memory and lets the test step frames by hand. The query
 * methods parse that trace again from its beginning on each call, so they see what has been
 * written up to that moment.
 */
#include "tests/flowa/FlowRun.h"

#include <unistd.h>

#include <filesystem>

#include "engine/services/Services.h"
#include "engine/ui/UiModule.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"

namespace fs = std::filesystem;

namespace flowatest {

namespace {

// Removes the linked folder when the test process ends.
struct LinkedContent {
  fs::path root;
  LinkedContent() {
    // The process id keeps test processes running at the same time apart. Ids are reused, so a
    // folder left by an earlier process is removed first.
    root = fs::temp_directory_path() / ("sixdoors-flowa-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    const fs::path game = SIXDOORS_SOURCE_CONTENT_DIR;
    fs::create_directory_symlink(game / "assets", root / "assets");
    fs::create_directory_symlink(game / "prefabs", root / "prefabs");
    // "scenes" is a real folder, unlike assets and prefabs, so that links from two sources can sit
    // in it. A fixture scene also named Menu.json would make the link creation throw.
    fs::create_symlink(game / "scenes" / "Menu.json", root / "scenes" / "Menu.json");
    for (const auto& entry : fs::directory_iterator(fs::path(SIXDOORS_TEST_FIXTURES) / "flowa" / "scenes"))
      fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
  }
  ~LinkedContent() {
    std::error_code ignored;
    // Removes the links and not the content they point to. The error code overload is used because
    // an exception must not leave a destructor.
    fs::remove_all(root, ignored);
  }
};

}  // namespace

const std::string& FlowContent() {
  static const LinkedContent content;
  static const std::string path = content.root.string();
  return path;
}

FlowRun::FlowRun(const std::string& scene, FlowOptions options) {
  // The game state lives for the process, as it does for the app; each run starts afresh.
  GlobalVariablesManager::CurrentGameState = GameState::None;
  sd::HeadlessSettings settings;
  settings.engine.contentDir = FlowContent();
  settings.engine.project = sd::ProjectSettings::Load(FlowContent() + "/assets/project.json");
  settings.scene = scene;
  settings.step = kStep;
  settings.trace = &trace_;
  settings.services = options.services;
  if (options.adsInitialised) settings.services.adsInitFrames = 0;
  // The steps are placed inside a JSON array, so an empty string becomes an empty scenario.
  runner_ = std::make_unique<sd::HeadlessRunner>(
      settings, sd::ParseScenario("{\"steps\": [" + options.steps + "]}", "flow-test.json", kStep));
  // Done before Start, so that the first scene already finds the ads initialised.
  if (options.adsInitialised) runner_->engine().module<sd::Services>().ads().Initialize();
  runner_->Start();
}

void FlowRun::Frames(int count) {
  for (int i = 0; i < count; ++i) engine().Frame(kStep);
}

// Sums of 1/60 can land just below the target; the 1e-9 margin counts that as reached and avoids
// an extra frame. No frame runs if the time has already passed.
void FlowRun::RunUntil(double seconds) {
  while (realTime() + 1e-9 < seconds) engine().Frame(kStep);
}

sd::GameObject& FlowRun::Object(const std::string& path) {
  sd::GameObject* object = engine().Find(path);
  if (!object) throw std::runtime_error("no object at " + path);
  return *object;
}

void FlowRun::Tap(const std::string& path) { engine().module<sd::UiModule>().Tap(path); }

std::vector<sd::TraceJson> FlowRun::Events(const std::string& event, const sd::TraceJson& match) const {
  std::vector<sd::TraceJson> out;
  std::istringstream lines(trace_.str());
  for (std::string line; std::getline(lines, line);) {
    sd::TraceJson j = sd::TraceJson::parse(line);
    if (j["event"] != event) continue;
    bool all = true;
    // Keys that are not in `match` are ignored, and an empty `match` accepts each event of that
    // kind.
    for (auto& [key, value] : match.items()) all = all && j.contains(key) && j[key] == value;
    if (all) out.push_back(std::move(j));
  }
  return out;
}

sd::TraceJson FlowRun::First(const std::string& event, const sd::TraceJson& match) const {
  auto events = Events(event, match);
  if (events.empty()) {
    // This failure does not stop the test, so an event with -1 in its time fields is returned for
    // the caller to go on reading.
    ADD_FAILURE() << "no " << event << " event with " << match.dump();
    return sd::TraceJson{{"frame", -1}, {"t", -1.0}, {"rt", -1.0}};
  }
  return events.front();
}

std::vector<std::string> FlowRun::Errors() const {
  std::vector<std::string> out;
  for (auto& e : Events("log", {{"level", "error"}})) out.push_back(e["text"].get<std::string>());
  return out;
}

}  // namespace flowatest
