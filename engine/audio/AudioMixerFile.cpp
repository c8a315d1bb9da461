// Reading a mixer file into an AudioMixer (the format is in docs/formats.md).
#include <algorithm>
#include <sstream>

#include "engine/audio/AudioMixer.h"

namespace sd {

namespace {

// Serves both the exposed list and the snapshot keys, so the two accept the same names.
MixerParameter Parameter(const Json& name, LoadContext& ctx) {
  const std::string text = ReadValue<std::string>(name, ctx);
  const auto p = FindMixerParameter(text);
  if (!p) ctx.Fail(Excerpt(name) + " is not a mixer parameter (they are " + MixerParameterNames() + ")");
  return *p;
}

// Repeated names are refused because FindGroup returns the first match, so a second group of that
// name could not be reached.
std::vector<std::string> Names(const Json& j, LoadContext& ctx) {
  if (!j.is_array() || j.empty()) ctx.Fail("expected a list of names, got " + Excerpt(j));
  std::vector<std::string> names;
  for (auto& e : j) {
    if (!e.is_string() || e.get<std::string>().empty()) ctx.Fail("expected a name, got " + Excerpt(e));
    if (std::find(names.begin(), names.end(), e.get<std::string>()) != names.end())
      ctx.Fail(Excerpt(e) + " is listed twice");
    names.push_back(e.get<std::string>());
  }
  return names;
}

// Starts from the defaults, so a snapshot lists only the parameters that differ, yet a transition
// still has a value for every one.
MixerValues Snapshot(const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected {PARAMETER: VALUE, ...}, got " + Excerpt(j));
  MixerValues values = DefaultMixerValues();
  for (auto& [key, value] : j.items()) {
    const MixerParameter p = Parameter(key, ctx);
    const MixerParameterInfo& info = ParameterInfo(p);
    LoadScope scope(ctx, ": " + key);
    // The file is held to the range, both ends included, where SetFloat would clamp. The check is
    // made on the double, before it is narrowed to float.
    if (!value.is_number() || value.get<double>() < info.min || value.get<double>() > info.max) {
      std::ostringstream range;
      range << info.min << " to " << info.max;
      ctx.Fail("expected a number from " + range.str() + ", got " + Excerpt(value));
    }
    values[static_cast<size_t>(p)] = value.get<float>();
  }
  return values;
}

}  // namespace

std::unique_ptr<AudioMixer> AudioMixer::Load(const std::string& path, std::string name, LifeToken life, int index) {
  return ReadDataFile(path, [&](const Json& j, LoadContext& ctx) {
    ExpectKeys(j, {"transitionTime", "groups", "exposed", "snapshots", "startSnapshot"},
               "an object with \"snapshots\" and \"startSnapshot\"", ctx);
    // The constructor is private, which puts it out of make_unique's reach. Moving name and life
    // out means this callback can run only once. If a later step throws, the unique_ptr frees the
    // half-built mixer.
    std::unique_ptr<AudioMixer> mixer(new AudioMixer(std::move(name), std::move(life), index));
    if (j.contains("transitionTime")) {
      LoadScope scope(ctx, ": transitionTime");
      const Json& mode = j["transitionTime"];
      if (mode == "scaled") mixer->timeMode_ = TimeMode::Scaled;
      else if (mode == "unscaled") mixer->timeMode_ = TimeMode::Unscaled;
      else ctx.Fail("expected \"scaled\" or \"unscaled\", got " + Excerpt(mode));
    }
    // A given list replaces this one, so "Master" then exists only if the file names it.
    std::vector<std::string> groups{"Master"};
    if (j.contains("groups")) {
      LoadScope scope(ctx, ": groups");
      groups = Names(j["groups"], ctx);
    }
    // Groups and snapshots keep a reference to the mixer. It stays good after the return because
    // only the unique_ptr moves, not the mixer.
    for (auto& g : groups) mixer->groups_.push_back(std::make_unique<AudioMixerGroup>(*mixer, g));
    if (j.contains("exposed")) {
      LoadScope scope(ctx, ": exposed");
      const Json& exposed = j["exposed"];
      if (!exposed.is_array()) ctx.Fail("expected a list of parameter names, got " + Excerpt(exposed));
      // An empty list is allowed here, and a repeated name just sets the same bit again.
      for (auto& e : exposed) mixer->exposed_[static_cast<size_t>(Parameter(e, ctx))] = true;
    }

    {
      // The block ends this scope before startSnapshot is read, so an error there is not reported
      // under "snapshots".
      LoadScope scope(ctx, ": snapshots");
      if (!j.contains("snapshots") || !j["snapshots"].is_object() || j["snapshots"].empty())
        ctx.Fail("expected {NAME: {PARAMETER: VALUE, ...}, ...} with at least one snapshot");
      for (auto& [key, value] : j["snapshots"].items()) {
        LoadScope entry(ctx, ": " + key);
        mixer->snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(*mixer, key, Snapshot(value, ctx)));
      }
    }

    LoadScope scope(ctx, ": startSnapshot");
    if (!j.contains("startSnapshot") || !j["startSnapshot"].is_string())
      ctx.Fail("expected the name of the snapshot the mixer starts in");
    // This lookup has to come after the snapshots are read.
    const AudioMixerSnapshot* start = mixer->FindSnapshot(j["startSnapshot"].get<std::string>());
    if (!start) ctx.Fail("no snapshot is named " + Excerpt(j["startSnapshot"]));
    // Copied directly, so the mixer starts with no transition under way and no parameter marked as
    // set by code.
    mixer->values_ = start->values();
    return mixer;
  });
}

}  // namespace sd
