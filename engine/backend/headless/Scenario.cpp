#include "engine/backend/headless/Scenario.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/backend/headless/KeyNames.h"

namespace sd {

namespace {

using Action = ScenarioStep::Action;
using Kind = InputEvent::Kind;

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

const ActionName* FindAction(std::string_view name) {
  for (const ActionName& a : kActions)
    if (name == a.name) return &a;
  return nullptr;
}

std::string ActionList() {
  std::string out;
  for (const ActionName& a : kActions) out += (out.empty() ? "" : ", ") + std::string(a.name);
  return out;
}

// Lets the scene files' codecs read a step's vectors and rotations; they name no objects or assets.
class StepContext : public LoadContext {
 public:
  GameObject* FindObject(std::string_view) override { return nullptr; }
  std::string AssetPath(std::string_view) override { Fail("a scenario names no asset files"); }
  const ProjectSettings& project() const override {
    static const ProjectSettings defaults = ProjectSettings::Defaults();
    return defaults;
  }
};

class StepReader {
 public:
  StepReader(const std::string& source, ScenarioStep& step) : source_(source), step_(step) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw ScenarioError(source_ + ": " + step_.label() + ": " + what);
  }

  void Read(const Json& desc, double frameStep) {
    if (!desc.is_object()) Fail("expected {\"at\": SECONDS or \"frame\": N, ACTION: VALUE}, got " + desc.dump());
    const Json* action = nullptr;
    for (auto& [key, value] : desc.items()) {
      if (key == "at" || key == "frame") continue;
      if (!FindAction(key)) Fail("unknown action \"" + key + "\" (expected one of " + ActionList() + ")");
      if (action) Fail("two actions, \"" + step_.name + "\" and \"" + key + "\": a step has one");
      step_.name = key;
      action = &value;
    }
    if (!action) Fail("no action (expected one of " + ActionList() + ")");
    ReadTime(desc, frameStep);
    ReadAction(*FindAction(step_.name), *action);
  }

 private:
  void ReadTime(const Json& desc, double frameStep) {
    const bool hasAt = desc.contains("at"), hasFrame = desc.contains("frame");
    if (hasAt && hasFrame) Fail("both \"at\" and \"frame\": give one");
    if (!hasAt && !hasFrame) Fail("no time: give \"at\": SECONDS of real time or \"frame\": N");
    if (hasAt) {
      const Json& at = desc["at"];
      if (!at.is_number() || !std::isfinite(at.get<double>())) Fail("at: expected seconds, got " + at.dump());
      const double seconds = at.get<double>();
      if (seconds < 0) Fail("at: " + at.dump() + " is before the run starts (real time counts from 0)");
      const double frames = std::ceil(seconds / frameStep - 1e-9);
      if (frames > kLastFrame) Fail("at: " + at.dump() + " is later than any run");
      step_.frame = std::max(1LL, static_cast<long long>(frames));
      return;
    }
    const Json& frame = desc["frame"];
    if (!frame.is_number_integer()) Fail("frame: expected a whole frame number, got " + frame.dump());
    if (frame.is_number_unsigned() ? frame.get<uint64_t>() > kLastFrame : frame.get<long long>() > kLastFrame)
      Fail("frame: " + frame.dump() + " is later than any run");
    if (frame.get<long long>() < 1) Fail("frame: " + frame.dump() + " is before the first frame (frames count from 1)");
    step_.frame = frame.get<long long>();
  }

  template <class T>
  T ReadValue(const Json& j, const std::string& what) const {
    StepContext ctx;
    ctx.where = source_ + ": " + step_.label() + (what.empty() ? "" : ": " + what);
    T value{};
    try {
      FieldCodec<T>::Read(j, value, ctx);
    } catch (const LoadError& e) {
      throw ScenarioError(e.what());
    }
    return value;
  }

  std::string ReadPath(const Json& j, const std::string& what) const {
    if (!j.is_string() || j.get<std::string>().empty())
      Fail((what.empty() ? "" : what + ": ") + "expected an object path such as \"Canvas/Button\", got " + j.dump());
    return j.get<std::string>();
  }

  void OnlyKeys(const Json& j, std::initializer_list<const char*> keys, const char* shape) const {
    if (!j.is_object()) Fail(std::string("expected ") + shape + ", got " + j.dump());
    for (auto& [key, value] : j.items())
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
        Fail("unknown key \"" + key + "\" (expected " + shape + ")");
  }

  void ReadAction(const ActionName& a, const Json& v) {
    step_.action = a.action;
    switch (a.action) {
      case Action::Input: return ReadInput(a.input, v);
      case Action::TimeScale:
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
          Fail("expected a time scale of 0 or more, got " + v.dump());
        step_.timeScale = v.get<float>();
        return;
      case Action::Place: return ReadPlace(v);
      case Action::Call: return ReadCall(v);
      case Action::Dump: step_.object = ReadPath(v, ""); return;
      case Action::Quit:
        if (v != Json(true)) Fail("expected true, got " + v.dump());
        return;
    }
  }

  void ReadInput(Kind kind, const Json& v) {
    InputEvent& e = step_.input;
    e.kind = kind;
    switch (kind) {
      case Kind::KeyDown:
      case Kind::KeyUp:
        if (!v.is_string()) Fail("expected a key name such as \"W\" or \"Left Shift\", got " + v.dump());
        if (!IsKeyName(v.get<std::string>()))
          Fail("unknown key name " + v.dump() + " (keys go by SDL's names: \"W\", \"Left Shift\", \"Tab\", \"`\", \"Escape\")");
        e.name = v.get<std::string>();
        return;
      case Kind::MouseDown:
      case Kind::MouseUp:
        if (v != Json("left") && v != Json("right")) Fail("expected \"left\" or \"right\", got " + v.dump());
        e.name = v.get<std::string>();
        return;
      case Kind::MouseMove: e.value = ReadValue<Vec2>(v, ""); return;
      case Kind::Pointer: e.value = ReadValue<Vec2>(v, ""); return;
      case Kind::TouchDown:
      case Kind::TouchMove:
      case Kind::TouchUp: {
        OnlyKeys(v, {"id", "pos"}, "{\"id\": N, \"pos\": [X, Y]}");
        if (!v.contains("id") || !v["id"].is_number_integer() || v["id"].get<long long>() < 0 ||
            v["id"].get<long long>() > 1000000)
          Fail("id: expected a touch number of 0 or more");
        if (!v.contains("pos")) Fail("pos: expected [X, Y] in pixels from the top left");
        e.id = v["id"].get<int>();
        e.value = ReadValue<Vec2>(v["pos"], "pos");
        return;
      }
      case Kind::Tap:
        step_.object = ReadPath(v, "");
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
    if (v.contains("position")) step_.position = ReadValue<Vec3>(v["position"], "position");
    if (v.contains("rotation")) step_.rotation = ReadValue<Quat>(v["rotation"], "rotation");
  }

  void ReadCall(const Json& v) {
    OnlyKeys(v, {"object", "component", "op", "arg"}, "{\"object\": PATH, \"component\": TYPE, \"op\": OPERATION, \"arg\": VALUE}");
    if (!v.contains("object")) Fail("object: expected an object path");
    step_.object = ReadPath(v["object"], "object");
    for (const char* key : {"component", "op"})
      if (!v.contains(key) || !v[key].is_string() || v[key].get<std::string>().empty())
        Fail(std::string(key) + ": expected a text");
    step_.component = v["component"].get<std::string>();
    step_.operation = v["op"].get<std::string>();
    if (v.contains("arg")) step_.arg = v["arg"];
  }

  const std::string& source_;
  ScenarioStep& step_;
};

}  // namespace

std::string ScenarioStep::label() const {
  return "steps[" + std::to_string(index) + "]" + (name.empty() ? "" : " (" + name + ")");
}

bool Scenario::hasQuit() const {
  return std::any_of(steps.begin(), steps.end(), [](const ScenarioStep& s) { return s.action == ScenarioStep::Action::Quit; });
}

Scenario ParseScenario(std::string_view text, const std::string& source, double frameStep) {
  Json doc;
  try {
    doc = Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& e) {
    throw ScenarioError(source + ": malformed JSON: " + e.what());
  }
  if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array())
    throw ScenarioError(source + ": expected {\"steps\": [...]} at the top");
  for (auto& [key, value] : doc.items())
    if (key != "steps") throw ScenarioError(source + ": unknown key \"" + key + "\" at the top (expected \"steps\")");

  Scenario scenario;
  scenario.source = source;
  const Json& steps = doc["steps"];
  for (size_t i = 0; i < steps.size(); ++i) {
    ScenarioStep step;
    step.index = i;
    StepReader reader(source, step);
    reader.Read(steps[i], frameStep);
    if (!scenario.steps.empty() && step.frame < scenario.steps.back().frame) {
      const ScenarioStep& before = scenario.steps.back();
      reader.Fail("runs in frame " + std::to_string(step.frame) + ", before " + before.label() + " in frame " +
                  std::to_string(before.frame) + ": a step cannot be in the past (list the steps in time order)");
    }
    scenario.steps.push_back(std::move(step));
  }
  return scenario;
}

Scenario LoadScenarioFile(const std::string& path, double frameStep) {
  std::ifstream in(path);
  if (!in) throw ScenarioError(path + ": cannot read the file");
  std::stringstream text;
  text << in.rdbuf();
  return ParseScenario(text.str(), path, frameStep);
}

}  // namespace sd
