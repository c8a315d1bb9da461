#include "engine/ui/ScrollRect.h"

#include "engine/ui/UiModule.h"

namespace sd {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
  t.field("content", &ScrollRect::content).field("horizontal", &ScrollRect::horizontal).field("vertical", &ScrollRect::vertical);
}

namespace {

// How far (screen pixels) the content must move on one axis to cover the view, or to sit
// at the view's start edge when it is smaller.
float Correction(float contentMin, float contentMax, float viewMin, float viewMax) {
  if (contentMax - contentMin <= viewMax - viewMin) return viewMin - contentMin;
  if (contentMin > viewMin) return viewMin - contentMin;
  if (contentMax < viewMax) return viewMax - contentMax;
  return 0;
}

}  // namespace

void ScrollRect::OnDrag(const PointerEvent& e) {
  RectTransform& rt = *content;
  GameObject& contentObject = rt.gameObject();
  // anchoredPosition is in the parent's units, with y up; the screen's y runs down.
  const Vec2 parentScale = contentObject.parent() ? e.ui->PlacementOf(*contentObject.parent()).scale : Vec2{1, 1};
  auto move = [&](Vec2 screenDelta) {
    if (horizontal && parentScale.x != 0) rt.anchoredPosition.x += screenDelta.x / parentScale.x;
    if (vertical && parentScale.y != 0) rt.anchoredPosition.y -= screenDelta.y / parentScale.y;
  };
  move(e.delta);
  const ScreenRect view = e.ui->RectOf(gameObject());
  const ScreenRect placed = e.ui->RectOf(contentObject);
  move({Correction(placed.min.x, placed.max.x, view.min.x, view.max.x), Correction(placed.min.y, placed.max.y, view.min.y, view.max.y)});
}

SD_REGISTER_COMPONENT(ScrollRect)

}  // namespace sd
