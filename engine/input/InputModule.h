#pragma once
// The engine's input: at the start of each frame it takes the raw events queued on the
// engine (scenario steps, desktop events) and turns them into this frame's key, button,
// axis and pointer state, and into the events of enabled input actions. It also holds
// the cursor state and the loaded action assets.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputAction.h"

namespace sd {

class InputModule : public EngineModule {
 public:
  explicit InputModule(Engine& engine);

  void OnFrameBegin() override;

  // Keys by name (any spelling CanonicalKeyName accepts); std::invalid_argument for a name no key has.
  bool GetKey(std::string_view key) { return keys_[KeySlot(key)].held; }
  bool GetKeyDown(std::string_view key) { return keys_[KeySlot(key)].down; }
  bool GetKeyUp(std::string_view key) { return keys_[KeySlot(key)].up; }
  bool GetMouseButton(int button) const { return MouseButton(button).held; }
  bool GetMouseButtonDown(int button) const { return MouseButton(button).down; }
  bool GetMouseButtonUp(int button) const { return MouseButton(button).up; }
  float GetAxis(std::string_view axis) const;
  Vec2 mousePosition() const { return pointer_; }

  // The cursor as game code set it.
  const CursorState& cursor() const { return cursor_; }
  // A change is traced as a "cursor" event.
  void SetCursor(const CursorState& cursor);
  // While anything holds the cursor released for the interface, it is free and visible
  // (None in the editor, Confined elsewhere) whatever game code set; when the last release
  // ends, the game's state holds again. Releases nest.
  void HoldCursorReleased(bool held);
  // The cursor the window applies: the game's, or free while released.
  CursorState appliedCursor() const;

  // The action asset at `fullPath`, read once and shared by every reference to it;
  // `label` is its path under game/assets. Throws LoadError on a bad file.
  std::shared_ptr<InputActionAsset> ActionAsset(const std::string& fullPath, const std::string& label);

 private:
  struct ButtonState {
    bool held = false;
    bool down = false;  // went down this frame
    bool up = false;    // came up this frame
  };
  static constexpr size_t kMouseButtons = 3;

  size_t KeySlot(std::string_view name);
  const ButtonState& MouseButton(int button) const;
  // False when the state already was that.
  static bool Press(ButtonState& state, bool pressed);
  void OnKey(const InputEvent& event);
  void OnMouseButton(const InputEvent& event);
  void NotifyActions(const std::string& key, bool pressed);
  bool AnyHeld(const std::vector<std::string>& keys) const;
  float KeyAxis(size_t positive, size_t positiveAlt, size_t negative, size_t negativeAlt) const;

  Engine& engine_;
  std::vector<ButtonState> keys_;
  // Every spelling asked for or seen, to its key's slot; filled once per spelling.
  std::map<std::string, size_t, std::less<>> keySlots_;
  std::array<ButtonState, kMouseButtons> mouseButtons_{};
  Vec2 mouseMotion_{0, 0};
  Vec2 pointer_{0, 0};
  CursorState cursor_;
  int cursorReleases_ = 0;
  std::map<std::string, std::shared_ptr<InputActionAsset>, std::less<>> assets_;
  size_t keyW_, keyA_, keyS_, keyD_, keyUp_, keyDown_, keyLeft_, keyRight_;
};

}  // namespace sd
