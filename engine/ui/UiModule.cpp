/*
 * Answers where things are on the screen, what lies under a point and what to draw. HitTest and
 * CollectDrawList both refill elements_ through CollectElements, so what is drawn last is what the
 * pointer meets first. The list holds only until the next such query.
 */
#include "engine/ui/UiModule.h"

#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sd {

UiModule::UiModule(Engine& engine)
    : engine_(engine),
      screen_(static_cast<float>(engine.project().screenWidth), static_cast<float>(engine.project().screenHeight)),
      touchInput_(engine.config().phone) {}

void UiModule::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("screen size must be positive, got " + std::to_string(width) + "x" + std::to_string(height));
  screen_ = {static_cast<float>(width), static_cast<float>(height)};
}

ScreenRect UiModule::RectOf(const GameObject& object) const { return ResolvePlacement(object, screen_).rect; }

UiPlacement UiModule::PlacementOf(const GameObject& object) const { return ResolvePlacement(object, screen_); }

UiHit UiModule::HitTest(Vec2 position) const {
  CollectElements(engine_, screen_, touchInput_, elements_);
  UiHit hit;
  // Walks the drawing order backwards to meet the topmost image first. The whole rect counts, even
  // where the fill hides part of the image.
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
    if (it->image && it->image->raycastTarget && it->blocksRaycasts && it->rect.Contains(position)) {
      hit.target = it->object;
      break;
    }
  if (!hit.target) return hit;
  // The nearest control on the way up takes the press, if it may.
  for (GameObject* o = hit.target; o; o = o->parent())
    for (auto& c : o->components()) {
      auto* handler = dynamic_cast<PointerHandler*>(c.get());
      if (!handler || !c->isActiveAndEnabled()) continue;
      if (handler->IsInteractable() && GroupsAllowInteraction(*o)) {
        hit.control = c.get();
        hit.handler = handler;
      }
      // The first active handler ends the search even if it may not interact: a disabled button
      // keeps its press from the controls above it, leaving target set and control null.
      return hit;
    }
  return hit;
}

namespace {

void ApplyFill(const Image& image, UiDrawItem& item) {
  const float f = image.fillAmount();
  const Vec2 size = item.rect.size();
  switch (image.fillMethod) {
    case FillMethod::Horizontal:  // from the left
      // An image 200 pixels wide from x = 100 with a fill of 0.25 shows up to x = 150.
      item.visibleRect.max.x = item.rect.min.x + size.x * f;
      item.uvMax.x = f;
      break;
    case FillMethod::Vertical:  // from the bottom, which is the larger y on the screen
      item.visibleRect.min.y = item.rect.max.y - size.y * f;
      // v runs down from the top, so a fill of 0.3 shows v from 0.7 to 1.
      item.uvMin.y = 1 - f;
      break;
    case FillMethod::None:
      break;
  }
}

}  // namespace

void UiModule::CollectDrawList(std::vector<UiDrawItem>& out) const {
  CollectElements(engine_, screen_, touchInput_, elements_);
  out.clear();
  for (const UiElement& e : elements_) {
    UiDrawItem item;
    item.image = e.image;
    item.text = e.text;
    item.rect = item.visibleRect = e.rect;
    item.color = e.image ? e.image->color : e.text->color;
    item.color.a *= e.alpha;
    item.textScale = e.textScale;
    if (e.image) ApplyFill(*e.image, item);
    out.push_back(item);
  }
}

}  // namespace sd
