#include "engine/core/ProjectSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/JsonFile.h"

namespace sd {

std::optional<int> ProjectSettings::LayerIndex(std::string_view name) const {
  for (int i = 0; i < 32; ++i)
    if (!layers[i].empty() && layers[i] == name) return i;
  return std::nullopt;
}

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
  const nlohmann::json j = ReadJsonFile(path, path);
  ProjectSettings s;
  auto fail = [&](const std::string& key, const std::string& expected) -> void {
    throw LoadError(path + ": \"" + key + "\": expected " + expected);
  };
  try {
    if (!j.is_object()) fail("(root)", "an object");
    if (j.contains("layers")) {
      if (!j["layers"].is_object()) fail("layers", "an object of layer numbers to names");
      for (auto& [key, value] : j["layers"].items()) {
        int index = -1;
        try {
          index = std::stoi(key);
        } catch (...) {
        }
        if (index < 0 || index > 31) fail("layers." + key, "a layer number from 0 to 31");
        if (!value.is_string()) fail("layers." + key, "a layer name");
        s.layers[index] = value.get<std::string>();
      }
    }
    if (j.contains("tags")) s.tags = j["tags"].get<std::vector<std::string>>();
    if (j.contains("qualityLevels")) s.qualityLevels = j["qualityLevels"].get<std::vector<std::string>>();
    if (s.qualityLevels.empty()) fail("qualityLevels", "at least one quality level");
    s.physicsStep = j.value("physicsStep", s.physicsStep);
    if (!(s.physicsStep > 0)) fail("physicsStep", "a positive number of seconds");
    s.queriesHitTriggers = j.value("queriesHitTriggers", s.queriesHitTriggers);
    if (j.contains("headlessScreen")) {
      auto size = j["headlessScreen"].get<std::vector<int>>();
      if (size.size() != 2 || size[0] <= 0 || size[1] <= 0) fail("headlessScreen", "[width, height] in pixels");
      s.screenWidth = size[0];
      s.screenHeight = size[1];
    }
  } catch (const nlohmann::json::exception& e) {
    throw LoadError(path + ": wrong value type: " + e.what());
  }
  return s;
}

}  // namespace sd
