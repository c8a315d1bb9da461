/*
 * Turns the tree of UI objects into screen rectangles. FrameOf climbs from one object to its root
 * canvas, while CollectElements walks down from every shown root through Visit; both build on
 * RootFrame and ChildFrame, so a single query and the full list agree. Frames stay in y-up canvas
 * space, and ToScreen flips them at the end.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sd {

namespace {

// An element's own rect space in canvas pixels (origin bottom left, y up):
// canvas = origin + scale * local, and its rect spans localMin to localMax.
struct Frame {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
  Vec2 localMin{0, 0};
  Vec2 localMax{0, 0};
};

Frame ScreenFrame(Vec2 screen) { return {{0, 0}, {1, 1}, {0, 0}, screen}; }

// A root canvas fills the screen, in units its scaler sets (screen pixels without one).
Frame RootFrame(const GameObject& canvas, Vec2 screen) {
  const auto* scaler = canvas.GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return ScreenFrame(screen);
  const float s = scaler->ScaleFactor(screen);
  // A 1600x900 screen at a factor of 2 is 800x450 units; the frame's scale brings it back to
  // pixels.
  return {{0, 0}, {s, s}, {0, 0}, screen / s};
}

// Example: in an unscaled 200x100 parent at the origin, a child with all anchors and pivot at 0.5,
// anchoredPosition (10, 0) and sizeDelta (100, 40) has its pivot at (110, 50) and covers x 60 to
// 160 and y 30 to 70.
Frame ChildFrame(const Frame& parent, const GameObject& child) {
  const auto* rt = child.GetComponent<RectTransform>();
  if (!rt) return parent;  // an object without a rect passes its parent's on
  const Vec2 parentSize = parent.localMax - parent.localMin;
  const Vec2 anchorMin = parent.localMin + rt->anchorMin * parentSize;
  const Vec2 anchorMax = parent.localMin + rt->anchorMax * parentSize;
  const Vec2 size = anchorMax - anchorMin + rt->sizeDelta;
  const Vec2 pivotAt = anchorMin + (anchorMax - anchorMin) * rt->pivot + rt->anchoredPosition;
  const Vec3 scale = child.transform().localScale();
  // The child's origin is its pivot, so its local rect starts at minus pivot times size. This
  // makes the scale work about the pivot.
  return {parent.origin + parent.scale * pivotAt, parent.scale * Vec2{scale.x, scale.y}, -rt->pivot * size,
          (Vec2{1, 1} - rt->pivot) * size};
}

ScreenRect ToScreen(const Frame& f, Vec2 screen) {
  const Vec2 a = f.origin + f.scale * f.localMin, b = f.origin + f.scale * f.localMax;
  // A negative scale swaps the corners; sorting them keeps min below max, which
  // ScreenRect::Contains relies on.
  const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  // On a screen 600 high, canvas y 30 to 70 becomes 530 to 570.
  return {{lo.x, screen.y - hi.y}, {hi.x, screen.y - lo.y}};
}

// An object outside every canvas is placed on the screen.
Frame FrameOf(const GameObject& object, Vec2 screen) {
  if (IsRootCanvas(object)) return RootFrame(object, screen);
  // A nested canvas is no root, so the climb goes on through it.
  return ChildFrame(object.parent() ? FrameOf(*object.parent(), screen) : ScreenFrame(screen), object);
}

struct VisitContext {
  Vec2 screen;
  bool touchInput;
  std::vector<UiElement>& out;
  float textScale = 1;
};

// alpha and blocks are passed by value, so a group affects its own object and those below, not its
// siblings. Groups are read in a first pass, so they also apply to images listed before them on
// the same object.
void Visit(GameObject& object, const Frame& frame, float alpha, bool blocks, VisitContext& v) {
  for (auto& c : object.components()) {
    auto* group = dynamic_cast<const CanvasGroup*>(c.get());
    if (!group || !group->enabled() || group->destroyed()) continue;
    // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
    alpha *= Clamp01(group->alpha);
    blocks = blocks && group->blocksRaycasts;
  }
  const ScreenRect rect = ToScreen(frame, v.screen);
  for (auto& c : object.components()) {
    if (!c->enabled() || c->destroyed()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get())) {
      if (!image->touchOnly || v.touchInput) v.out.push_back({&object, image, nullptr, rect, alpha, blocks, v.textScale});
    } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
      v.out.push_back({&object, nullptr, text, rect, alpha, blocks, v.textScale});
    }
  }
  // Children follow their parent's own elements, so they draw over it, and later siblings draw
  // over earlier ones.
  for (auto& child : object.children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    // A disabled nested canvas hides everything below it.
    if (auto* nested = child->GetComponent<Canvas>(); nested && !nested->enabled()) continue;
    Visit(*child, ChildFrame(frame, *child), alpha, blocks, v);
  }
}

}  // namespace

// Whether a canvas is enabled plays no part: one below a disabled canvas is still not a root.
bool IsRootCanvas(const GameObject& object) {
  if (!object.GetComponent<Canvas>()) return false;
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

UiPlacement ResolvePlacement(const GameObject& object, Vec2 screen) {
  const Frame f = FrameOf(object, screen);
  return {ToScreen(f, screen), f.scale};
}

void CollectElements(const Engine& engine, Vec2 screen, bool touchInput, std::vector<UiElement>& out) {
  out.clear();
  std::vector<Canvas*> roots;
  engine.ForEachComponent([&](Component& c) {
    if (auto* canvas = dynamic_cast<Canvas*>(&c); canvas && canvas->isActiveAndEnabled() && IsRootCanvas(canvas->gameObject()))
      roots.push_back(canvas);
  });
  // The sort is stable, so canvases with equal sortingOrder keep the order in which the engine
  // lists them.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  VisitContext v{screen, touchInput, out, 1};
  for (Canvas* canvas : roots) {
    const Frame root = RootFrame(canvas->gameObject(), screen);
    v.textScale = root.scale.x;
    Visit(canvas->gameObject(), root, 1, true, v);
  }
}

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled() && !group->destroyed() && !group->interactable)
        return false;
  return true;
}

}  // namespace sd
