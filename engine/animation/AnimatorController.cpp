/*
 * Turns a controller's JSON file into a constant AnimatorController and samples its tracks at run
 * time. The reader resolves names to indices and stops at the first error, so Animator can index
 * parameters, states and keys without checks of its own. Parameters are read first, then states,
 * then transitions, because a transition looks up the other two. The field codec at the end keeps
 * only the asset's name in a component's data and loads the controller from it.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace sd {

// Needs at least one key, in time order, as the reader ensures. Times outside the keys give the
// nearest end's value.
Vec3 AnimationTrack::Sample(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const AnimationKey& a = keys[i - 1];
    const AnimationKey& b = keys[i];
    // Keys of 0 at 0 s and 10 at 2 s give 0 + 10 * (0.5 / 2) = 2.5 at 0.5 s. Two keys at one time
    // make a jump and do not divide by zero: a time that got past the first is not below the
    // second.
    if (time < b.time) return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
  }
  return keys.back().value;
}

// The index also addresses Animator's values_, so parameters must keep their order after loading.
int AnimatorController::FindParameter(int hash) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].hash == hash) return static_cast<int>(i);
  return -1;
}

// 32-bit FNV-1a, whose product wraps by design. The result may be negative, so a negative hash is
// as valid as any other.
int AnimatorParameterHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    // Without the cast, a byte above 127 would be sign-extended where char is signed and change
    // the upper bits too.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

namespace {

// Reads one file, naming where in it each error lies.
class ControllerReader {
 public:
  explicit ControllerReader(LoadContext& ctx) : ctx_(ctx) {}

  AnimatorController Read(const Json& doc) {
    AnimatorController c;
    if (!doc.is_object()) Fail("", "expected an object with \"states\" at the top");
    CheckKeys(doc, "", {"parameters", "states", "transitions"});
    if (doc.contains("parameters")) {
      const Json& list = List(doc["parameters"], "parameters");
      // The half-built controller is passed along so that each new parameter can be checked
      // against those before it.
      for (size_t i = 0; i < list.size(); ++i) c.parameters.push_back(Parameter(list[i], "parameters[" + std::to_string(i) + "]", c));
    }
    if (!doc.contains("states")) Fail("", "expected a list \"states\" (the first is where the machine starts)");
    const Json& states = List(doc["states"], "states");
    if (states.empty()) Fail("states", "expected at least one state");
    for (size_t i = 0; i < states.size(); ++i) c.states.push_back(State(states[i], "states[" + std::to_string(i) + "]", c));
    if (doc.contains("transitions")) {
      const Json& list = List(doc["transitions"], "transitions");
      for (size_t i = 0; i < list.size(); ++i) c.transitions.push_back(Transition(list[i], "transitions[" + std::to_string(i) + "]", c));
    }
    return c;
  }

 private:
  // Adds the place to the context's own for this one message. Callers count on it not returning:
  // they go on without a check, and StateIndex has no return after it.
  [[noreturn]] void Fail(const std::string& where, const std::string& expected) const {
    LoadScope scope(ctx_, where.empty() ? "" : ": " + where);
    ctx_.Fail(expected);
  }

  // Refuses keys outside the list, so a misspelt optional key such as "lop" is an error and not
  // silently a default.
  void CheckKeys(const Json& j, const std::string& where, std::initializer_list<std::string_view> known) const {
    LoadScope scope(ctx_, where.empty() ? "" : ": " + where);
    ExpectKeys(j, known, "an object", ctx_);
  }

  const Json& List(const Json& j, const std::string& where) const {
    if (!j.is_array()) Fail(where, "expected a list, got " + Excerpt(j));
    return j;
  }

  std::string Text(const Json& j, const char* key, const std::string& where) const {
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
      Fail(where, std::string("expected a non-empty text \"") + key + "\"");
    return j[key].get<std::string>();
  }

  // A missing key means false, but a value of another type, such as 1 or "true", is an error.
  bool Flag(const Json& j, const char* key, const std::string& where) const {
    if (!j.contains(key)) return false;
    if (!j[key].is_boolean()) Fail(where, std::string("\"") + key + "\": expected true or false, got " + Excerpt(j[key]));
    return j[key].get<bool>();
  }

  AnimatorParameter Parameter(const Json& j, const std::string& where, const AnimatorController& c) const {
    if (!j.is_object()) Fail(where, "expected {\"name\": ..., \"type\": \"bool\" or \"trigger\"}");
    CheckKeys(j, where, {"name", "type", "default"});
    AnimatorParameter p;
    p.name = Text(j, "name", where);
    p.hash = AnimatorParameterHash(p.name);
    // Compares hashes, as the later lookups do: two names with the same hash could not be told
    // apart at run time, so the second is refused as well.
    if (c.FindParameter(p.hash) >= 0) Fail(where, "the parameter \"" + p.name + "\" is declared twice");
    const std::string type = Text(j, "type", where);
    if (type == "bool")
      p.type = AnimatorParameterType::Bool;
    else if (type == "trigger")
      p.type = AnimatorParameterType::Trigger;
    else
      Fail(where, "\"type\": expected \"bool\" or \"trigger\", got \"" + type + "\"");
    // A trigger starts unset, so none can fire before code sets it. The check is for the key
    // itself, so even "default": false is refused.
    if (j.contains("default") && p.type == AnimatorParameterType::Trigger) Fail(where, "a trigger has no default");
    p.defaultValue = Flag(j, "default", where);
    return p;
  }

  AnimatorState State(const Json& j, const std::string& where, const AnimatorController& c) const {
    if (!j.is_object()) Fail(where, "expected {\"name\": ..., \"tracks\": [...]}");
    CheckKeys(j, where, {"name", "loop", "tracks"});
    AnimatorState s;
    s.name = Text(j, "name", where);
    const std::string at = where + " \"" + s.name + "\"";
    // Transition reads the word "any" before it looks for state names, so a state called that
    // could not be named as a source.
    if (s.name == "any") Fail(at, "\"any\" stands for every state in transitions and cannot name one");
    for (auto& other : c.states)
      if (other.name == s.name) Fail(at, "the state name is used twice");
    s.loop = Flag(j, "loop", at);
    if (j.contains("tracks")) {
      const Json& tracks = List(j["tracks"], at + ": tracks");
      for (size_t i = 0; i < tracks.size(); ++i) {
        s.tracks.push_back(Track(tracks[i], at + ": tracks[" + std::to_string(i) + "]"));
        // The latest last key sets the length: tracks ending at 0.5 s and 2 s make a state of 2 s,
        // and the shorter one holds its last value. Using back() relies on Track refusing an empty
        // key list.
        s.length = std::max(s.length, s.tracks.back().keys.back().time);
      }
    }
    // Animator takes the time modulo this length, and a modulo by zero is not a number.
    if (s.loop && s.length <= 0) Fail(at, "a looping state needs keys over some time");
    return s;
  }

  AnimationTrack Track(const Json& j, const std::string& where) const {
    if (!j.is_object()) Fail(where, "expected {\"property\": ..., \"keys\": [...]}");
    CheckKeys(j, where, {"path", "property", "name", "relative", "keys"});
    AnimationTrack t;
    if (j.contains("path")) {
      if (!j["path"].is_string()) Fail(where, "\"path\": expected the part's path below the animator's object");
      t.path = j["path"].get<std::string>();
    }
    const std::string property = Text(j, "property", where);
    if (property == "position")
      t.property = TrackProperty::Position;
    else if (property == "rotation")
      t.property = TrackProperty::Rotation;
    else if (property == "scale")
      t.property = TrackProperty::Scale;
    else if (property == "float")
      t.property = TrackProperty::Float;
    else
      Fail(where, "\"property\": expected \"position\", \"rotation\", \"scale\" or \"float\", got \"" + property + "\"");
    // The float's name is required for a float track and refused for the others, where it would
    // have no effect.
    if (t.property == TrackProperty::Float)
      t.floatName = Text(j, "name", where);
    else if (j.contains("name"))
      Fail(where, "\"name\" names the float of a \"float\" track only");
    t.relative = Flag(j, "relative", where);
    if (!j.contains("keys")) Fail(where, "expected a list \"keys\"");
    const Json& keys = List(j["keys"], where + ": keys");
    if (keys.empty()) Fail(where + ": keys", "expected at least one key");
    for (size_t i = 0; i < keys.size(); ++i) {
      t.keys.push_back(Key(keys[i], t.property == TrackProperty::Float, where + ": keys[" + std::to_string(i) + "]"));
      // Sample walks the keys forward and the state's length comes from the last one, so both need
      // this order. Equal times pass, which allows a jump.
      if (i > 0 && t.keys[i].time < t.keys[i - 1].time)
        Fail(where + ": keys[" + std::to_string(i) + "]", "keys must be in time order");
    }
    return t;
  }

  AnimationKey Key(const Json& j, bool single, const std::string& where) const {
    const char* shape = single ? "{\"time\": SECONDS, \"value\": NUMBER}" : "{\"time\": SECONDS, \"value\": [x, y, z]}";
    if (!j.is_object()) Fail(where, std::string("expected ") + shape);
    CheckKeys(j, where, {"time", "value"});
    // A number beyond a float's range would be infinite: no time or value of ours.
    auto isFloat = [](const Json& n) { return n.is_number() && std::isfinite(n.get<float>()); };
    AnimationKey k;
    if (!j.contains("time") || !isFloat(j["time"]) || j["time"].get<float>() < 0)
      Fail(where, "\"time\": expected seconds from 0 up");
    k.time = j["time"].get<float>();
    const Json* v = j.contains("value") ? &j["value"] : nullptr;
    if (single && v && isFloat(*v)) {
      // A single number travels in x, where Animator::Apply reads it for float tracks.
      k.value = {v->get<float>(), 0, 0};
    } else if (!single && v && v->is_array() && v->size() == 3 && isFloat((*v)[0]) && isFloat((*v)[1]) && isFloat((*v)[2])) {
      k.value = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    } else {
      // Reached for a missing value as well as a bad one; only a value that is there can be
      // quoted.
      Fail(where, std::string("expected ") + shape + (v ? ", got value " + Excerpt(*v) : ""));
    }
    return k;
  }

  AnimatorTransition Transition(const Json& j, const std::string& where, const AnimatorController& c) const {
    if (!j.is_object()) Fail(where, "expected {\"from\": STATE or \"any\", \"to\": STATE, \"if\" or \"ifNot\": PARAMETER}");
    CheckKeys(j, where, {"from", "to", "if", "ifNot"});
    AnimatorTransition t;
    const std::string from = Text(j, "from", where);
    // kAnyState takes the place of an index here, so code using "from" must test for it before
    // indexing states.
    t.from = from == "any" ? AnimatorTransition::kAnyState : StateIndex(c, from, where + ": \"from\"");
    t.to = StateIndex(c, Text(j, "to", where), where + ": \"to\"");
    // Equal means both keys are there or neither is, and both cases are refused.
    if (j.contains("if") == j.contains("ifNot")) Fail(where, "expected exactly one of \"if\" and \"ifNot\"");
    t.whenTrue = j.contains("if");
    const std::string name = Text(j, t.whenTrue ? "if" : "ifNot", where);
    t.parameter = c.FindParameter(AnimatorParameterHash(name));
    if (t.parameter < 0) Fail(where, "no parameter \"" + name + "\" is declared");
    // "ifNot" would hold in every frame in which the trigger is unset, which is its resting
    // condition.
    if (!t.whenTrue && c.parameters[t.parameter].type == AnimatorParameterType::Trigger)
      Fail(where, "\"" + name + "\" is a trigger: only \"if\" applies");
    return t;
  }

  // Gives the position in the states list, which Animator uses for states and bindings alike.
  int StateIndex(const AnimatorController& c, const std::string& name, const std::string& where) const {
    for (size_t i = 0; i < c.states.size(); ++i)
      if (c.states[i].name == name) return static_cast<int>(i);
    Fail(where, "no state \"" + name + "\"");
  }

  LoadContext& ctx_;
};

}  // namespace

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& fullPath, const std::string& asset) {
  AnimatorController controller =
      ReadDataFile(fullPath, [](const Json& doc, LoadContext& ctx) { return ControllerReader(ctx).Read(doc); });
  // Set after reading because the reader does not know the asset's name; Animator's warnings and
  // the codec's Write use it.
  controller.asset = asset;
  // Each call makes a new object, even for the same asset. Animator compares pointers, so
  // assigning a reloaded controller restarts its machine.
  return std::make_shared<const AnimatorController>(std::move(controller));
}

void FieldCodec<AnimatorControllerAsset>::Read(const Json& j, AnimatorControllerAsset& v, LoadContext& ctx) {
  // Null clears the field, and Write gives null for an empty one, so an unset controller survives
  // saving and loading.
  if (j.is_null()) return void(v = nullptr);
  if (!j.is_object() || j.size() != 1 || !j.contains("asset") || !j["asset"].is_string())
    ctx.Fail("expected {\"asset\": \"animation/NAME.json\"}, got " + Excerpt(j));
  const std::string asset = j["asset"].get<std::string>();
  const std::string path = ctx.AssetPath(asset);
  try {
    v = LoadAnimatorController(path, asset);
  } catch (const LoadError& e) {
    // Raised again through the outer context, so the error is tied to the data that refers to the
    // controller and still carries the controller file's own message.
    ctx.Fail(e.what());
  }
}

Json FieldCodec<AnimatorControllerAsset>::Write(const AnimatorControllerAsset& v) {
  if (!v) return nullptr;
  return Json{{"asset", v->asset}};
}

}  // namespace sd
