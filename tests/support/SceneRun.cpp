/*
 * Drives the engine for tests one frame at a time and reads what happened back from the trace, one
 * JSON object per line. Start builds a GameRunner and StartEngine a bare engine; both call Stop
 * first, so at most one of the two is held, and engine() returns whichever it is. Both send the
 * trace to the same in-memory stream, and the queries parse its text afresh from the offset in
 * mark_ onwards. Input helpers come before the Frame call that is to see them, and queries after
 * it.
 */
#include "tests/support/SceneRun.h"

#include "engine/core/Reflection.h"
#include "engine/ui/UiModule.h"
#include "game/Scripts/RunState.h"

namespace testsupport {

sd::RunSettings Settings(const std::string& scene, const std::string& content, const std::string& project) {
  sd::RunSettings settings;
  settings.engine.contentDir = content;
  settings.engine.project = sd::ProjectSettings::Load(project);
  settings.scene = scene;
  return settings;
}

sd::Scenario Steps(const std::string& steps, double frameStep) {
  return sd::ParseScenario("{\"steps\": [" + steps + "]}", "test.json", frameStep);
}

// The newline that ends the last line adds no empty entry, but a blank line in the middle would be
// kept and would then fail to parse in Events.
std::vector<std::string> Lines(const std::string& trace) {
  std::vector<std::string> out;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) out.push_back(line);
  return out;
}

std::vector<sd::TraceJson> Events(const std::string& trace, const std::string& event) {
  std::vector<sd::TraceJson> out;
  for (const std::string& line : Lines(trace)) {
    sd::TraceJson j = sd::TraceJson::parse(line);
    if (event.empty() || j["event"] == event) out.push_back(std::move(j));
  }
  return out;
}

SceneRun::SceneRun() : data_(std::make_unique<TempFolder>()), trace_(std::make_unique<std::ostringstream>()) {}

// The default constructor has finished by the time Start runs, so if Start throws, the destructor
// still runs and the data folder is removed.
SceneRun::SceneRun(sd::RunSettings settings, sd::Scenario scenario) : SceneRun() {
  Start(std::move(settings), std::move(scenario));
}

// The runner or engine holds a raw pointer to the trace stream. Since the stream sits on the heap,
// its address stays good when the SceneRun moves. The object moved from has no folder or stream
// left, so it may only be destroyed or assigned to.
SceneRun::SceneRun(SceneRun&&) noexcept = default;
SceneRun& SceneRun::operator=(SceneRun&&) noexcept = default;

// The engine goes before the folder it may still write to.
SceneRun::~SceneRun() { Stop(); }

// The trace and the data folder outlive the run, so events and saved files can still be read after
// this. Calling it twice, or before anything has started, does nothing.
void SceneRun::Stop() {
  runner_.reset();
  engine_.reset();
}

void SceneRun::Start(sd::RunSettings settings, sd::Scenario scenario, const std::function<void(sd::Engine&)>& prepare) {
  // The old run must be gone before the state is reset and the trace emptied, or its teardown
  // could leave marks in the new run. The data folder is not renewed: a second Start on the same
  // object finds the files the first one saved.
  Stop();
  ResetRunState();
  trace_->str("");
  // Goes with emptying the trace: an old offset beyond the end of the new text would make substr
  // throw in TraceText.
  mark_ = 0;
  // Read here because settings is moved into the runner below.
  step_ = settings.step;
  settings.trace = trace_.get();
  if (settings.engine.dataDir.empty()) settings.engine.dataDir = dataDir().string();
  runner_ = std::make_unique<sd::GameRunner>(std::move(settings), std::move(scenario));
  if (prepare) prepare(engine());
  runner_->Start();
}

// Unlike Start, this leaves the config's data folder as given, even when empty. The returned
// reference holds until the next Start, StartEngine or Stop.
sd::Engine& SceneRun::StartEngine(sd::EngineConfig config, const sd::ModuleList& modules) {
  Stop();
  ResetRunState();
  trace_->str("");
  mark_ = 0;
  step_ = kStep;
  engine_ = std::make_unique<sd::Engine>(std::move(config), modules);
  engine_->trace().SetOutput(trace_.get());
  return *engine_;
}

sd::Engine& SceneRun::engine() {
  if (runner_) return runner_->engine();
  if (engine_) return *engine_;
  throw std::logic_error("nothing has been started");
}

// Only Start makes a runner, so after StartEngine this throws, and so does RunToEnd.
sd::GameRunner& SceneRun::runner() {
  if (!runner_) throw std::logic_error("no scene run has been started");
  return *runner_;
}

void SceneRun::Frame() { engine().Frame(step_); }

void SceneRun::Frames(int count) { Frames(count, step_); }

void SceneRun::Frames(int count, double step) {
  for (int i = 0; i < count; ++i) engine().Frame(step);
}

long long SceneRun::frame() { return engine().time().frameCount; }

void SceneRun::RunTo(long long last) {
  while (frame() < last) Frame();
}

// The 1e-9 lets a clock that rounding left just short count as arrived: at 0.9999999999 with a
// target of 1, no further frame runs.
void SceneRun::RunUntil(double seconds) {
  while (engine().time().realtimeSinceStartup + 1e-9 < seconds) Frame();
}

// The condition is not checked before the first frame, so the least result is 1 when it holds. A
// miss records a non-fatal failure and returns the limit, the same number as success in the very
// last frame.
int SceneRun::FramesUntil(const std::function<bool()>& done, int limit) {
  for (int i = 1; i <= limit; ++i) {
    Frame();
    if (done()) return i;
  }
  ADD_FAILURE() << "condition not reached in " << limit << " frames";
  return limit;
}

sd::RunEnd SceneRun::RunToEnd() { return runner().Run(); }

void SceneRun::Key(const std::string& key, bool down) {
  engine().pendingInput().push_back({down ? sd::InputEvent::Kind::KeyDown : sd::InputEvent::Kind::KeyUp, key});
}

void SceneRun::MouseMove(float dx, float dy) {
  engine().pendingInput().push_back({sd::InputEvent::Kind::MouseMove, "", {dx, dy}});
}

// Press and release are queued together, so both arrive in the same frame.
void SceneRun::Click(const std::string& button) {
  engine().pendingInput().push_back({sd::InputEvent::Kind::MouseDown, button});
  engine().pendingInput().push_back({sd::InputEvent::Kind::MouseUp, button});
}

void SceneRun::Tap(const std::string& path) { engine().module<sd::UiModule>().Tap(path); }

sd::GameObject& SceneRun::Object(const std::string& path) {
  sd::GameObject* object = engine().Find(path);
  if (!object) throw std::runtime_error("no object " + path);
  return *object;
}

// Looks at the first component whose type name matches. A missing object, component or field each
// throws with its own message, so a misspelt name can't pass for a value.
sd::Json SceneRun::State(const std::string& path, const std::string& type, const std::string& name) {
  for (auto& c : Object(path).components())
    if (c->typeName() == type) {
      const sd::FieldInfo* f = c->type().field(name);
      if (!f) throw std::runtime_error(type + " registers no " + name);
      return f->write(*c);
    }
  throw std::runtime_error("no " + type + " on " + path);
}

float SceneRun::Float(const std::string& path, const std::string& type, const std::string& name) {
  return State(path, type, name).get<float>();
}

bool SceneRun::Flag(const std::string& path, const std::string& type, const std::string& name) {
  return State(path, type, name).get<bool>();
}

sd::TraceJson SceneRun::StateOf(const std::string& path, const std::string& type) {
  const sd::TraceJson dump = engine().Dump(Object(path));
  for (auto& c : dump["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type + " on " + path);
}

std::string SceneRun::TraceText() const { return trace_->str().substr(mark_); }

// Erases nothing; it only moves the offset. Errors also counts from here, so check for earlier
// errors before marking.
void SceneRun::Mark() { mark_ = trace_->str().size(); }

std::vector<sd::TraceJson> SceneRun::Events(const std::string& event, const sd::TraceJson& match) const {
  std::vector<sd::TraceJson> out;
  for (sd::TraceJson& e : testsupport::Events(TraceText(), event)) {
    bool all = true;
    // The presence check comes first because [] on a missing key of a non-const object would add
    // it as null. An empty match lets each event through.
    for (auto& [key, value] : match.items()) all = all && e.contains(key) && e[key] == value;
    if (all) out.push_back(std::move(e));
  }
  return out;
}

sd::TraceJson SceneRun::First(const std::string& event, const sd::TraceJson& match) const {
  auto events = Events(event, match);
  if (events.empty()) {
    ADD_FAILURE() << "no " << event << " event with " << match.dump();
    // The stamps of -1 let a caller that goes on to read "frame" compare a number no real frame
    // has, instead of failing on an empty list.
    return sd::TraceJson{{"frame", -1}, {"t", -1.0}, {"rt", -1.0}};
  }
  return events.front();
}

// A frame is listed once per matching event, so it can appear more than once.
std::vector<long long> SceneRun::FramesWhere(const std::function<bool(const sd::TraceJson&)>& match) const {
  std::vector<long long> out;
  for (auto& e : Events())
    if (match(e)) out.push_back(e["frame"]);
  return out;
}

std::vector<long long> SceneRun::ShownAt(const std::string& object, bool value) const {
  return FramesWhere([&](const sd::TraceJson& e) {
    // The event kind is tested first, so "object" and "value" are read only from "active" lines.
    // Lines with a "component" key are left out, so just the switching of the object itself
    // counts.
    return e["event"] == "active" && e["object"] == object && !e.contains("component") && e["value"] == value;
  });
}

std::vector<sd::TraceJson> SceneRun::Sounds(const std::string& source) const { return Events("sound", {{"source", source}}); }

std::vector<sd::Json> SceneRun::ServiceEvents(const std::string& service) const {
  std::vector<sd::Json> out;
  for (auto& e : Events("service", {{"service", service}})) {
    // Without the stamp a test can write the expected event with no frame numbers; "service" and
    // "call" stay in and must be part of it.
    for (auto key : {"frame", "t", "rt", "event"}) e.erase(key);
    out.push_back(sd::Json::parse(e.dump()));  // compared whatever the order of the keys
  }
  return out;
}

std::vector<std::string> SceneRun::ServiceCalls(const std::string& service) const {
  std::vector<std::string> out;
  for (auto& e : Events("service", {{"service", service}})) out.push_back(e["call"]);
  return out;
}

std::vector<std::string> SceneRun::Errors() const {
  std::vector<std::string> out;
  for (auto& e : Events("log", {{"level", "error"}})) out.push_back(e["text"]);
  return out;
}

}  // namespace testsupport
