#pragma once
// What each quality level draws. The project names its levels (project.json
// "qualityLevels", e.g. Low, Medium, High); the lowest gets the first row below, the
// highest the last, any between them the middle one.
namespace sd {

struct RenderQuality {
  float resolutionScale;  // of the window's pixels the 3D scene is drawn at
  int shadowMapSize;      // texels a side; 0: no shadows
  bool softShadows;       // a filtered, soft edge instead of a hard one
  bool pixelFog;          // fog per pixel; otherwise per vertex (coarse on big surfaces)
  int cameraTextureSize;  // texels a side of a camera's target texture (mirrors)
};

// The settings of level `index` of `levelCount` (clamped into range).
const RenderQuality& QualityFor(int index, int levelCount);

}  // namespace sd
