#pragma once
// Scales a root canvas with the screen: its content is laid out for referenceResolution
// and the whole is scaled by a factor between the width's ratio and the height's
// (matchWidthOrHeight 0 follows the width, 1 the height, in between the geometric blend),
// so the same layout fits every window. Labels' sizes scale with it. On a canvas inside
// another it does nothing: the outer one's scale already holds there.
#include "engine/core/Reflection.h"

namespace sd {

class CanvasScaler : public Component {
  SD_COMPONENT(CanvasScaler)
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;

  // Screen pixels per canvas unit on a screen of `screen` pixels.
  float ScaleFactor(Vec2 screen) const;

  void OnValidate(LoadContext& ctx) override;
};

}  // namespace sd
