#pragma once
// Resolving the UI against the screen: each element's rectangle, and the drawing order
// of every shown canvas. Shared by the draw list and the pointer routing.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/ScreenRect.h"

namespace sd {

class Canvas;
class Image;
class Text;

// An element's place: its rectangle on the screen, and how many screen pixels one unit
// of its own rect space (its anchoredPosition, sizeDelta) spans, after every scale above.
struct UiPlacement {
  ScreenRect rect;
  Vec2 scale{1, 1};
};

// One image or label of a shown canvas, in drawing order.
struct UiElement {
  GameObject* object = nullptr;
  const Image* image = nullptr;  // one of image and text is set
  const Text* text = nullptr;
  ScreenRect rect;
  float alpha = 1;            // the product of the canvas groups above
  bool blocksRaycasts = true;  // no group above lets the pointer through
  float textScale = 1;        // the root canvas's scale factor (CanvasScaler), for labels' sizes
};

UiPlacement ResolvePlacement(const GameObject& object, Vec2 screen);
// Every element of the shown root canvases, the lowest sortingOrder first; touch-only
// images only when `touchInput`.
void CollectElements(const Engine& engine, Vec2 screen, bool touchInput, std::vector<UiElement>& out);
// False when a canvas group on the object or above it is not interactable.
bool GroupsAllowInteraction(const GameObject& object);
bool IsRootCanvas(const GameObject& object);

}  // namespace sd
