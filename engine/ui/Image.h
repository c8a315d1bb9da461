#pragma once
// A coloured rectangle filling its object's rect, optionally showing a sprite. A bar is
// an image with a fill: Horizontal shows the left fillAmount of it, Vertical the bottom.
// An image with raycastTarget catches the pointer: it blocks whatever lies under it,
// whether or not it belongs to a control. A touchOnly image (an on-screen control's) is
// drawn and catches the pointer only while touch input is on: on the desktop it would be
// dead pixels the mouse cannot work.
#include "engine/core/Reflection.h"
#include "engine/ui/Sprite.h"

namespace sd {

enum class FillMethod { None, Horizontal, Vertical };

class Image : public Component {
  SD_COMPONENT(Image)
 public:
  Sprite sprite;
  Color color{1, 1, 1, 1};
  FillMethod fillMethod = FillMethod::None;
  bool raycastTarget = true;
  bool touchOnly = false;

  float fillAmount() const { return fillAmount_; }
  // Held within 0 to 1.
  void setFillAmount(float amount);

  void OnValidate(LoadContext& ctx) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace sd

SD_ENUM_NAMES(sd::FillMethod, {0, "None"}, {1, "Horizontal"}, {2, "Vertical"})
