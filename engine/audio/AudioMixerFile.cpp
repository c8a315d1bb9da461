// Reading a mixer file into an AudioMixer (the format is in docs/formats.md).
#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioMixer.h"

namespace sd {

namespace {

class MixerReader {
 public:
  explicit MixerReader(std::string file) : file_(std::move(file)) {}
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw LoadError(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  MixerParameter Parameter(const std::string& where, const Json& name) const {
    if (!name.is_string()) Fail(where, "expected a parameter name, got " + name.dump());
    const auto p = FindMixerParameter(name.get<std::string>());
    if (!p) Fail(where, "\"" + name.get<std::string>() + "\" is not a mixer parameter (they are " + MixerParameterNames() + ")");
    return *p;
  }

  std::vector<std::string> Names(const std::string& where, const Json& j) const {
    if (!j.is_array() || j.empty()) Fail(where, "expected a list of names, got " + j.dump());
    std::vector<std::string> names;
    for (auto& e : j) {
      if (!e.is_string() || e.get<std::string>().empty()) Fail(where, "expected a name, got " + e.dump());
      if (std::find(names.begin(), names.end(), e.get<std::string>()) != names.end())
        Fail(where, "\"" + e.get<std::string>() + "\" is listed twice");
      names.push_back(e.get<std::string>());
    }
    return names;
  }

  MixerValues Snapshot(const std::string& where, const Json& j) const {
    if (!j.is_object()) Fail(where, "expected {PARAMETER: VALUE, ...}, got " + j.dump());
    MixerValues values = DefaultMixerValues();
    for (auto& [key, value] : j.items()) {
      const MixerParameter p = Parameter(where, key);
      const MixerParameterInfo& info = ParameterInfo(p);
      if (!value.is_number() || value.get<float>() < info.min || value.get<float>() > info.max) {
        std::ostringstream range;
        range << info.min << " to " << info.max;
        Fail(where + ": " + key, "expected a number from " + range.str() + ", got " + value.dump());
      }
      values[static_cast<size_t>(p)] = value.get<float>();
    }
    return values;
  }

 private:
  std::string file_;
};

Json ParseFile(const std::string& path, const MixerReader& reader) {
  std::ifstream in(path);
  if (!in) reader.Fail("", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return Json::parse(text.str(), nullptr, true, true);
  } catch (const Json::parse_error& e) {
    reader.Fail("", std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace

std::unique_ptr<AudioMixer> AudioMixer::Load(const std::string& path, std::string name, LifeToken life, int index) {
  const MixerReader reader("assets/" + name);
  const Json j = ParseFile(path, reader);
  if (!j.is_object()) reader.Fail("", "expected an object with \"snapshots\" and \"startSnapshot\"");
  for (auto& [key, value] : j.items())
    if (key != "transitionTime" && key != "groups" && key != "exposed" && key != "snapshots" && key != "startSnapshot")
      reader.Fail(key, "unknown key (expected transitionTime, groups, exposed, snapshots, startSnapshot)");

  std::unique_ptr<AudioMixer> mixer(new AudioMixer(std::move(name), std::move(life), index));
  if (j.contains("transitionTime")) {
    const Json& mode = j["transitionTime"];
    if (mode == "scaled") mixer->timeMode_ = TimeMode::Scaled;
    else if (mode == "unscaled") mixer->timeMode_ = TimeMode::Unscaled;
    else reader.Fail("transitionTime", "expected \"scaled\" or \"unscaled\", got " + mode.dump());
  }
  const std::vector<std::string> groups = j.contains("groups") ? reader.Names("groups", j["groups"]) : std::vector<std::string>{"Master"};
  for (auto& g : groups) mixer->groups_.push_back(std::make_unique<AudioMixerGroup>(*mixer, g));
  if (j.contains("exposed")) {
    const Json& exposed = j["exposed"];
    if (!exposed.is_array()) reader.Fail("exposed", "expected a list of parameter names, got " + exposed.dump());
    for (auto& e : exposed) mixer->exposed_[static_cast<size_t>(reader.Parameter("exposed", e))] = true;
  }

  if (!j.contains("snapshots") || !j["snapshots"].is_object() || j["snapshots"].empty())
    reader.Fail("snapshots", "expected {NAME: {PARAMETER: VALUE, ...}, ...} with at least one snapshot");
  for (auto& [key, value] : j["snapshots"].items())
    mixer->snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(*mixer, key, reader.Snapshot("snapshots: " + key, value)));

  if (!j.contains("startSnapshot") || !j["startSnapshot"].is_string())
    reader.Fail("startSnapshot", "expected the name of the snapshot the mixer starts in");
  const AudioMixerSnapshot* start = mixer->FindSnapshot(j["startSnapshot"].get<std::string>());
  if (!start) reader.Fail("startSnapshot", "no snapshot is named " + j["startSnapshot"].dump());
  mixer->values_ = start->values();
  return mixer;
}

}  // namespace sd
