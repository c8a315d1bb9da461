#include "engine/backend/desktop/QualityLevels.h"

#include <algorithm>

namespace sd {

namespace {

constexpr RenderQuality kLevels[] = {
    {0.5f, 0, false, false, 256},      // low: half resolution, no shadows, fog per vertex
    {0.75f, 1024, false, true, 512},   // medium
    {1.0f, 2048, true, true, 1024},    // high
};

}  // namespace

const RenderQuality& QualityFor(int index, int levelCount) {
  if (levelCount <= 1) return kLevels[2];
  index = std::clamp(index, 0, levelCount - 1);
  if (index == 0) return kLevels[0];
  if (index == levelCount - 1) return kLevels[2];
  return kLevels[1];
}

}  // namespace sd
