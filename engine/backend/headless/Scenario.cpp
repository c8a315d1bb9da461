/*
 * Reads a scenario document into a Scenario: a list of steps, each with a frame, an action and the
 * values that action needs. ParseScenario takes text and LoadScenarioFile a path; both go through
 * ReadScenario, which makes one StepReader for each list entry. The reader settles the action key
 * first, then the time, then the action's value. The first fault ends the read by exception, and
 * AsScenarioError gives load faults the ScenarioError type. Accepted steps never go back in frame
 * number, so a player can walk them with a single index.
 */
#include "engine/backend/headless/Scenario.h"

#include <algorithm>
#include <cmath>

#include "engine/input/ControlNames.h"

namespace sd {

namespace {

using Action = ScenarioStep::Action;
using Kind = InputEvent::Kind;

// One row ties an action's key in the file to its enum value. Rows whose action is not Input carry
// KeyDown only to fill the column; ReadAction does not look at it.
struct ActionName {
  const char* name;
  Action action;
  Kind input;  // for Action::Input
};

constexpr ActionName kActions[] = {
    {"key_down", Action::Input, Kind::KeyDown},     {"key_up", Action::Input, Kind::KeyUp},
    {"mouse_move", Action::Input, Kind::MouseMove}, {"mouse_down", Action::Input, Kind::MouseDown},
    {"mouse_up", Action::Input, Kind::MouseUp},     {"pointer", Action::Input, Kind::Pointer},
    {"touch_down", Action::Input, Kind::TouchDown}, {"touch_move", Action::Input, Kind::TouchMove},
    {"touch_up", Action::Input, Kind::TouchUp},     {"tap", Action::Input, Kind::Tap},
    {"timescale", Action::TimeScale, Kind::KeyDown}, {"place", Action::Place, Kind::KeyDown},
    {"call", Action::Call, Kind::KeyDown},           {"dump", Action::Dump, Kind::KeyDown},
    {"quit", Action::Quit, Kind::KeyDown},
};

// Frames beyond this are no run's; it also keeps the conversion from seconds in range.
constexpr double kLastFrame = 1e12;

// The pointer leads into the static table, so it stays valid; null means the key is no action.
const ActionName* FindAction(std::string_view name) {
  for (const ActionName& a : kActions)
    if (name == a.name) return &a;
  return nullptr;
}

// Table order is message order: "key_down, key_up, mouse_move, ...". The separator goes in front
// of each name but the first, which finds `out` still empty.
std::string ActionList() {
  std::string out;
  for (const ActionName& a : kActions) out += (out.empty() ? "" : ", ") + std::string(a.name);
  return out;
}

// A time scale beyond this is no test's, and would ask a frame for more steps than it can take.
constexpr int kMaxTimeScale = 100;

// Reads one step; the scene files' codecs read its vectors and rotations.
class StepReader {
 public:
  // Both references are kept, so the context and the step must outlive the reader.
  StepReader(LoadContext& ctx, ScenarioStep& step) : ctx_(ctx), step_(step) {}

  // The label is built at the moment of failure. Before Read has stored the action's name a
  // message says "steps[3]", afterwards "steps[3] (place)".
  [[noreturn]] void Fail(const std::string& what) const {
    LoadScope scope(ctx_, ": " + step_.label());
    ctx_.Fail(what);
  }

  void Read(const Json& desc, double frameStep) {
    if (!desc.is_object()) Fail("expected {\"at\": SECONDS or \"frame\": N, ACTION: VALUE}, got " + Excerpt(desc));
    const Json* action = nullptr;
    // The action is settled before the time is read, so that faults in the time already carry the
    // action's name in their label.
    for (auto& [key, value] : desc.items()) {
      if (key == "at" || key == "frame") continue;
      if (!FindAction(key)) Fail("unknown action \"" + key + "\" (expected one of " + ActionList() + ")");
      if (action) Fail("two actions, \"" + step_.name + "\" and \"" + key + "\": a step has one");
      step_.name = key;
      // Points into `desc`, which the caller keeps alive for the whole read.
      action = &value;
    }
    if (!action) Fail("no action (expected one of " + ActionList() + ")");
    ReadTime(desc, frameStep);
    // The lookup cannot give null here: the loop above refused unknown keys before storing the
    // name.
    ReadAction(*FindAction(step_.name), *action);
  }

 private:
  void ReadTime(const Json& desc, double frameStep) {
    const bool hasAt = desc.contains("at"), hasFrame = desc.contains("frame");
    if (hasAt && hasFrame) Fail("both \"at\" and \"frame\": give one");
    if (!hasAt && !hasFrame) Fail("no time: give \"at\": SECONDS of real time or \"frame\": N");
    if (hasAt) {
      const Json& at = desc["at"];
      // The type is tested first because get<double> throws on a value that is no number.
      if (!at.is_number() || !std::isfinite(at.get<double>())) Fail("at: expected seconds, got " + Excerpt(at));
      const double seconds = at.get<double>();
      if (seconds < 0) Fail("at: " + Excerpt(at) + " is before the run starts (real time counts from 0)");
      // Rounds up to the first frame that reaches the time: at 0.05 with a 0.02 step, 2.5 becomes
      // frame 3. Taking off 1e-9 absorbs division noise, so 3.0000000000000004 stays frame 3
      // instead of becoming 4.
      const double frames = std::ceil(seconds / frameStep - 1e-9);
      // Must come before the cast below, since converting a double outside the range of long long
      // is undefined.
      if (frames > kLastFrame) Fail("at: " + Excerpt(at) + " is later than any run");
      // A time of 0 rounds to frame 0, which does not exist, so it is raised to frame 1.
      step_.frame = std::max(1LL, static_cast<long long>(frames));
      return;
    }
    const Json& frame = desc["frame"];
    if (!frame.is_number_integer()) Fail("frame: expected a whole frame number, got " + Excerpt(frame));
    // A large unsigned value would turn negative when read as signed, so it is compared as
    // unsigned. Negative numbers pass this test and are caught by the next one.
    if (frame.is_number_unsigned() ? frame.get<uint64_t>() > kLastFrame : frame.get<long long>() > kLastFrame)
      Fail("frame: " + Excerpt(frame) + " is later than any run");
    if (frame.get<long long>() < 1) Fail("frame: " + Excerpt(frame) + " is before the first frame (frames count from 1)");
    step_.frame = frame.get<long long>();
  }

  template <class T>
  T ReadAs(const Json& j, const std::string& what) const {
    // While the scope lasts, faults from the value codecs also name the step and, when `what` is
    // given, the field, as in "steps[3] (place): position".
    LoadScope scope(ctx_, ": " + step_.label() + (what.empty() ? "" : ": " + what));
    return ReadValue<T>(j, ctx_);
  }

  // `what` is empty when the step's value is itself the path, as for dump and tap. An empty path
  // is refused because an empty `object` elsewhere means that the step names none.
  std::string ReadPath(const Json& j, const std::string& what) const {
    if (!j.is_string() || j.get<std::string>().empty())
      Fail((what.empty() ? "" : what + ": ") + "expected an object path such as \"Canvas/Button\", got " + Excerpt(j));
    return j.get<std::string>();
  }

  void OnlyKeys(const Json& j, std::initializer_list<std::string_view> keys, const char* shape) const {
    LoadScope scope(ctx_, ": " + step_.label());
    ExpectKeys(j, keys, shape, ctx_);
  }

  void ReadAction(const ActionName& a, const Json& v) {
    step_.action = a.action;
    switch (a.action) {
      case Action::Input: return ReadInput(a.input, v);
      case Action::TimeScale:
        // Both ends are allowed: 0 and 100 pass, 100.5 fails. Negating the whole range also turns
        // away a value that compares false with everything.
        if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= kMaxTimeScale))
          Fail("expected a time scale from 0 to " + std::to_string(kMaxTimeScale) + ", got " + Excerpt(v));
        step_.timeScale = v.get<float>();
        return;
      case Action::Place: return ReadPlace(v);
      case Action::Call: return ReadCall(v);
      case Action::Dump: step_.object = ReadPath(v, ""); return;
      case Action::Quit:
        // Only a literal true is taken, so "quit": false is an error and not a step that does
        // nothing.
        if (v != Json(true)) Fail("expected true, got " + Excerpt(v));
        return;
    }
  }

  void ReadInput(Kind kind, const Json& v) {
    InputEvent& e = step_.input;
    e.kind = kind;
    switch (kind) {
      case Kind::KeyDown:
      case Kind::KeyUp:
        if (!v.is_string()) Fail("expected a key name such as \"W\" or \"Left Shift\", got " + Excerpt(v));
        if (!CanonicalKeyName(v.get<std::string>())) Fail(UnknownKeyName(v.get<std::string>()));
        // The canonical form serves only as the test above; the event keeps the name as written.
        e.name = v.get<std::string>();
        return;
      case Kind::MouseDown:
      case Kind::MouseUp:
        // Comparing whole Json values needs no type test, and a match proves that the read below
        // finds a string.
        if (v != Json("left") && v != Json("right")) Fail("expected \"left\" or \"right\", got " + Excerpt(v));
        e.name = v.get<std::string>();
        return;
      case Kind::MouseMove: e.value = ReadAs<Vec2>(v, ""); return;
      case Kind::Pointer: e.value = ReadAs<Vec2>(v, ""); return;
      case Kind::TouchDown:
      case Kind::TouchMove:
      case Kind::TouchUp: {
        OnlyKeys(v, {"id", "pos"}, "{\"id\": N, \"pos\": [X, Y]}");
        // The upper bound of 1000000 keeps the narrowing to int below in range.
        if (!v.contains("id") || !v["id"].is_number_integer() || v["id"].get<long long>() < 0 ||
            v["id"].get<long long>() > 1000000)
          Fail("id: expected a touch number of 0 or more");
        if (!v.contains("pos")) Fail("pos: expected [X, Y] in pixels from the top left");
        e.id = v["id"].get<int>();
        e.value = ReadAs<Vec2>(v["pos"], "pos");
        return;
      }
      case Kind::Tap:
        step_.object = ReadPath(v, "");
        // The path is kept twice: `object` lets CheckScenario test it like other targets, while
        // the event carries its own copy into the input queue.
        e.name = step_.object;
        return;
    }
  }

  void ReadPlace(const Json& v) {
    const char* shape = "{\"object\": PATH, \"position\": [x, y, z], \"rotation\": [x, y, z]}";
    OnlyKeys(v, {"object", "position", "rotation"}, shape);
    if (!v.contains("object")) Fail("object: expected an object path");
    step_.object = ReadPath(v["object"], "object");
    if (!v.contains("position") && !v.contains("rotation")) Fail("expected a \"position\", a \"rotation\" or both");
    // A key left out leaves its optional unset, and the player then does not touch that part of
    // the transform.
    if (v.contains("position")) step_.position = ReadAs<Vec3>(v["position"], "position");
    if (v.contains("rotation")) step_.rotation = ReadAs<Quat>(v["rotation"], "rotation");
  }

  void ReadCall(const Json& v) {
    OnlyKeys(v, {"object", "component", "op", "arg"}, "{\"object\": PATH, \"component\": TYPE, \"op\": OPERATION, \"arg\": VALUE}");
    if (!v.contains("object")) Fail("object: expected an object path");
    step_.object = ReadPath(v["object"], "object");
    // Both texts are proved here, so the two reads after the loop cannot fail.
    for (const char* key : {"component", "op"})
      if (!v.contains(key) || !v[key].is_string() || v[key].get<std::string>().empty())
        Fail(std::string(key) + ": expected a text");
    step_.component = v["component"].get<std::string>();
    step_.operation = v["op"].get<std::string>();
    // "arg": null ends up the same as no "arg" at all, because a null `arg` stands for a call
    // without an argument.
    if (v.contains("arg")) step_.arg = v["arg"];
  }

  LoadContext& ctx_;
  ScenarioStep& step_;
};

}  // namespace

// The index counts from 0, so the first step of a file is "steps[0]".
std::string ScenarioStep::label() const {
  return "steps[" + std::to_string(index) + "]" + (name.empty() ? "" : " (" + name + ")");
}

bool Scenario::hasQuit() const {
  return std::any_of(steps.begin(), steps.end(), [](const ScenarioStep& s) { return s.action == ScenarioStep::Action::Quit; });
}

namespace {

Scenario ReadScenario(const Json& doc, LoadContext& ctx, const std::string& source, double frameStep) {
  if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array()) ctx.Fail("expected {\"steps\": [...]} at the top");
  ExpectKeys(doc, {"steps"}, "{\"steps\": [...]}", ctx);
  Scenario scenario;
  scenario.source = source;
  const Json& steps = doc["steps"];
  for (size_t i = 0; i < steps.size(); ++i) {
    ScenarioStep step;
    step.index = i;
    StepReader reader(ctx, step);
    reader.Read(steps[i], frameStep);
    // Comparing with the last accepted step is enough, as that one has the highest frame so far.
    // Frames 10, 10, 12 pass and steps of equal frame keep their file order; 10, 12, 11 fails at
    // the third.
    if (!scenario.steps.empty() && step.frame < scenario.steps.back().frame) {
      const ScenarioStep& before = scenario.steps.back();
      // The reader still refers to `step`, so this has to happen before the step is moved into the
      // list.
      reader.Fail("runs in frame " + std::to_string(step.frame) + ", before " + before.label() + " in frame " +
                  std::to_string(before.frame) + ": a step cannot be in the past (list the steps in time order)");
    }
    scenario.steps.push_back(std::move(step));
  }
  return scenario;
}

// Every fault of the file is a ScenarioError, so that runners can say it is the scenario's.
template <class Read>
Scenario AsScenarioError(Read&& read) {
  // ScenarioError derives from LoadError, so its handler has to stand first to let it through
  // unchanged. Exceptions of other types pass by both handlers.
  try {
    return read();
  } catch (const ScenarioError&) {
    throw;
  } catch (const LoadError& e) {
    // Only the type changes; the message is carried over.
    throw ScenarioError(e.what());
  }
}

}  // namespace

// `source` is not opened; it names the text in messages and becomes the scenario's own source.
Scenario ParseScenario(std::string_view text, const std::string& source, double frameStep) {
  return AsScenarioError([&] {
    DataFileContext ctx(source);
    return ReadScenario(ParseJson(text, source), ctx, source, frameStep);
  });
}

Scenario LoadScenarioFile(const std::string& path, double frameStep) {
  return AsScenarioError([&] {
    return ReadDataFile(path, [&](const Json& doc, LoadContext& ctx) { return ReadScenario(doc, ctx, path, frameStep); });
  });
}

}  // namespace sd
