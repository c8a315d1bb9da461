#pragma once
// game/assets/project.json: layers, tags, quality levels and engine settings.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sd {

// The physics step project.json may set: a smaller one is no game's, and would take more
// steps a frame than a frame has time for.
constexpr double kMinPhysicsStep = 0.001;
constexpr int kMaxPhysicsStep = 1;
// "Mouse X"/"Mouse Y" per pixel: above this a pixel of motion would be a turn of its own.
constexpr int kMaxMouseAxisScale = 10;

struct ProjectSettings {
  std::array<std::string, 32> layers;  // empty where unnamed
  std::vector<std::string> tags;
  std::vector<std::string> qualityLevels;
  double physicsStep = 0.02;
  bool queriesHitTriggers = true;
  float mouseAxisScale = 0.02f;  // "Mouse X" and "Mouse Y" per pixel of motion
  int screenWidth = 1280;
  int screenHeight = 720;
  int defaultFrameRate = -1;

  std::optional<int> LayerIndex(std::string_view name) const;
  bool HasTag(std::string_view tag) const;

  // Throws LoadError naming the file and the key on a bad file.
  static ProjectSettings Load(const std::string& path);
  static ProjectSettings Defaults();
};

// A set of layers by number; scene files give it as a list of layer names.
struct LayerMask {
  uint32_t bits = 0;
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
  static LayerMask Everything() { return {0xffffffffu}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace sd
