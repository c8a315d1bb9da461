#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context. The close button asks the
// game to quit; F11 switches between the window and the full screen; the player's keys,
// mouse and touches come out as the engine's input events, and the cursor follows the
// state the game sets.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/input/Cursor.h"
#include "engine/render/ImageFile.h"

struct SDL_Window;

namespace sd {

struct WindowSettings {
  std::string title = "Six Doors";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;  // false: present as fast as frames come (benchmarks)
};

struct WindowEvents {
  bool closeRequested = false;
  std::vector<InputEvent> input;  // in the order they came
};

class DesktopInput;

class DesktopWindow {
 public:
  // Opens the window and makes its context current; throws DesktopError saying why not.
  explicit DesktopWindow(const WindowSettings& settings);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Handles the events waiting since the last call (F11, resizes) and reports a close and the input.
  WindowEvents PollEvents();
  // Locked: relative mouse mode, the cursor hidden; Confined: kept in the window; None: free.
  void ApplyCursor(const CursorState& cursor);
  // The cursor as last applied to the window.
  const CursorState& cursor() const { return cursor_; }
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  void Resize(int width, int height);

  // The size of the drawing surface in pixels (it can differ from the window's on high-DPI screens).
  int drawableWidth() const;
  int drawableHeight() const;

  // The back buffer as drawn so far this frame, rows from the top; call before Present.
  ImageData ReadBackBuffer() const;
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  std::unique_ptr<DesktopInput> input_;
  std::vector<InputEvent> pendingInput_;  // made between polls (the pointer centred by a lock)
  CursorState cursor_;                    // as applied to the window
};

}  // namespace sd
