/*
 * Decodes a JSON settings file into a ProjectSettings and answers lookups of layer and tag names.
 * Load starts from the struct's member initializers, not from Defaults(), so a key left out of the
 * file keeps its initializer, and a file without "layers" leaves all 32 layers unnamed. Each key
 * that is present is read inside a LoadScope, which adds the key to the text of an error, and the
 * settings with limits are checked right after decoding.
 */
#include "engine/core/ProjectSettings.h"

#include <algorithm>
#include <charconv>

#include "engine/core/FieldCodec.h"

namespace sd {

// Unnamed slots are skipped so that an empty name finds nothing instead of the first unnamed
// layer. If two slots share a name, the lower number wins.
std::optional<int> ProjectSettings::LayerIndex(std::string_view name) const {
  for (int i = 0; i < 32; ++i)
    if (!layers[i].empty() && layers[i] == name) return i;
  return std::nullopt;
}

// "Untagged" is accepted even when the project lists no tags.
bool ProjectSettings::HasTag(std::string_view tag) const {
  return tag == "Untagged" || std::find(tags.begin(), tags.end(), tag) != tags.end();
}

ProjectSettings ProjectSettings::Defaults() {
  ProjectSettings s;
  s.layers[0] = "Default";
  s.layers[1] = "TransparentFX";
  s.layers[2] = "IgnoreRaycast";
  s.layers[4] = "Water";
  s.layers[5] = "UI";
  s.qualityLevels = {"Low", "Medium", "High"};
  return s;
}

ProjectSettings ProjectSettings::Load(const std::string& path) {
  return ReadDataFile(path, [](const Json& j, LoadContext& ctx) {
    ExpectKeys(j, {"layers", "tags", "qualityLevels", "physicsStep", "queriesHitTriggers", "mouseAxisScale",
                  "headlessScreen"},
               "an object of settings", ctx);
    ProjectSettings s;
    if (j.contains("layers")) {
      LoadScope scope(ctx, ": layers");
      if (!j["layers"].is_object()) ctx.Fail("expected an object of layer numbers to names");
      for (auto& [key, value] : j["layers"].items()) {
        LoadScope entry(ctx, "." + key);
        // Stays -1 when the key has no leading digits or its number overflows an int. Converting
        // the result back to text rejects what from_chars would let through: "07" parses to 7 and
        // "3x" to 3, and neither equals its key.
        int index = -1;
        std::from_chars(key.data(), key.data() + key.size(), index);
        if (index < 0 || index > 31 || std::to_string(index) != key) ctx.Fail("expected a layer number from 0 to 31");
        s.layers[index] = ReadValue<std::string>(value, ctx);
      }
    }
    if (j.contains("tags")) {
      LoadScope scope(ctx, ": tags");
      s.tags = ReadValue<std::vector<std::string>>(j["tags"], ctx);
    }
    if (j.contains("qualityLevels")) {
      LoadScope scope(ctx, ": qualityLevels");
      s.qualityLevels = ReadValue<std::vector<std::string>>(j["qualityLevels"], ctx);
      if (s.qualityLevels.empty()) ctx.Fail("expected at least one quality level");
    }
    if (j.contains("physicsStep")) {
      LoadScope scope(ctx, ": physicsStep");
      s.physicsStep = ReadValue<double>(j["physicsStep"], ctx);
      // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
      if (!(s.physicsStep >= kMinPhysicsStep && s.physicsStep <= kMaxPhysicsStep))
        ctx.Fail("expected seconds from " + Excerpt(kMinPhysicsStep) + " to " + std::to_string(kMaxPhysicsStep) + ", got " +
                 Excerpt(j["physicsStep"]));
    }
    if (j.contains("queriesHitTriggers")) {
      LoadScope scope(ctx, ": queriesHitTriggers");
      s.queriesHitTriggers = ReadValue<bool>(j["queriesHitTriggers"], ctx);
    }
    if (j.contains("mouseAxisScale")) {
      LoadScope scope(ctx, ": mouseAxisScale");
      s.mouseAxisScale = ReadValue<float>(j["mouseAxisScale"], ctx);
      if (!(s.mouseAxisScale > 0 && s.mouseAxisScale <= kMaxMouseAxisScale))
        ctx.Fail("expected a number above 0 and at most " + std::to_string(kMaxMouseAxisScale) + ", got " +
                 Excerpt(j["mouseAxisScale"]));
    }
    if (j.contains("headlessScreen")) {
      LoadScope scope(ctx, ": headlessScreen");
      const auto size = ReadValue<std::vector<int>>(j["headlessScreen"], ctx);
      // The length is tested first, so the two elements are read only when they exist.
      if (size.size() != 2 || size[0] <= 0 || size[1] <= 0) ctx.Fail("expected [width, height] in pixels");
      s.screenWidth = size[0];
      s.screenHeight = size[1];
    }
    return s;
  });
}

}  // namespace sd
