#pragma once
// Where a UI element sits inside its parent's rectangle, in canvas pixels with y up:
// the anchors are fractions of the parent's rectangle ((0, 0) its bottom left, (1, 1)
// its top right); the element's size is the anchors' span plus sizeDelta; its pivot
// (a fraction of its own rectangle) sits at anchoredPosition from the anchors' point.
// The object's transform scale (x, y) scales the element and its children about the
// pivot; its transform position and rotation are not used.
#include "engine/core/Reflection.h"

namespace sd {

class RectTransform : public Component {
  SD_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  void OnValidate(LoadContext& ctx) override;
};

}  // namespace sd
