#pragma once
// The UI module: the screen size the UI is laid out on, the draw list a renderer
// draws, and the routing of this frame's pointer, mouse, touch, tap and key events (read from
// engine.pendingInput(), which it leaves in place for the input module) to the controls.
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiLayout.h"

namespace sd {

// One image or label to draw, in drawing order.
struct UiDrawItem {
  const Image* image = nullptr;  // one of image and text is set
  const Text* text = nullptr;
  ScreenRect rect;               // the whole element
  ScreenRect visibleRect;        // the part shown: an image's fill, else the whole rect
  Vec2 uvMin{0, 0}, uvMax{1, 1};  // of the sprite over visibleRect; (0, 0) is its top left
  Color color;                   // the element's colour with its canvas groups' alpha applied
  float textScale = 1;           // a label's font size is fontSize times this
};

// What lies under a point.
struct UiHit {
  GameObject* target = nullptr;      // the topmost image that catches the pointer; null when none does
  Component* control = nullptr;      // the interactable control that takes the press, or null
  PointerHandler* handler = nullptr;  // the same control as a PointerHandler
};

class UiModule : public EngineModule {
 public:
  static constexpr int kMousePointer = -1;
  static constexpr int kTapPointer = -2;
  // How far a pressed pointer moves before it drags, in pixels.
  static constexpr float kDragThreshold = 10;

  // The screen starts at the project's headless size (project.json "headlessScreen").
  explicit UiModule(Engine& engine);

  Vec2 screenSize() const { return screen_; }
  // Throws std::invalid_argument unless both are positive.
  void SetScreenSize(int width, int height);

  // Touch input is on with --phone, or from when a component forces it for the rest of the
  // run: only then are touch-only images (Image::touchOnly) drawn and catch pointers.
  bool touchInput() const { return touchInput_; }
  void ForceTouchInput() { touchInput_ = true; }

  void OnFrameBegin() override;

  ScreenRect RectOf(const GameObject& object) const;
  UiPlacement PlacementOf(const GameObject& object) const;
  UiHit HitTest(Vec2 position) const;
  void CollectDrawList(std::vector<UiDrawItem>& out) const;

  // The routing the queued events go through, for backends and tests.
  void PointerDown(int pointerId, Vec2 position);
  void PointerMove(int pointerId, Vec2 position);
  void PointerUp(int pointerId, Vec2 position);
  // A press and release at the centre of the object at `path`; false (with an error
  // line) when there is no such object.
  bool Tap(std::string_view path);

 private:
  struct Pointer {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<Component> press;
    Ref<Component> drag;
    std::vector<Ref<Component>> hovered;
  };

  void Route(const InputEvent& event);
  // Presses the first shown button with that shortcut key that a click at its centre reaches.
  void PressShortcut(std::string_view key);
  void UpdateHover(int pointerId, Pointer& p, const UiHit& hit);
  void ExitAll(int pointerId, Pointer& p);
  void Send(Component& control, int pointerId, const Pointer& p, Vec2 delta, void (PointerHandler::*call)(const PointerEvent&));
  Component* DragHandlerAbove(GameObject* target) const;

  Engine& engine_;
  Vec2 screen_;
  std::map<int, Pointer> pointers_;
  Vec2 mousePosition_{0, 0};
  bool mouseSeen_ = false;
  bool touchInput_;
  mutable std::vector<UiElement> elements_;  // reused by every query
};

}  // namespace sd
