#pragma once
// A scroll view: dragging inside it moves its content's anchoredPosition along the
// allowed axes, keeping the content over the view (content smaller than the view stays
// at its top left). Code sets content->anchoredPosition directly to jump.
#include "engine/core/Reflection.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace sd {

class ScrollRect : public Component, public PointerHandler {
  SD_COMPONENT(ScrollRect)
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;

  bool HandlesDrag() const override { return true; }
  void OnDrag(const PointerEvent& e) override;
};

}  // namespace sd
