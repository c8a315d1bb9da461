// epoxy first: it must come before any SDL or GL header.
#include <epoxy/gl.h>

#include "engine/backend/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/backend/desktop/DesktopError.h"
#include "engine/backend/desktop/DesktopInput.h"

namespace sd {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw DesktopError(what + ": " + SDL_GetError()); }

// A fact about the machine, not the game: it goes to standard error, not to the engine's log and trace.
void Warn(const std::string& text) { std::cerr << "[warning] " << text << '\n'; }

// SDL's video on a display that shows the window. Without one SDL falls back to drivers that
// show nothing (the game would run unseen), so those count only when SDL_VIDEODRIVER asks for
// them. A display server under load refuses connections for a moment (its queue is full):
// that is tried again for about a second.
void StartVideo() {
  const char* display = SDL_getenv("DISPLAY") ? SDL_getenv("DISPLAY") : SDL_getenv("WAYLAND_DISPLAY");
  const bool driverAskedFor = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  constexpr int kAttempts = 10;
  for (int attempt = 1;; ++attempt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      const std::string driver = SDL_GetCurrentVideoDriver();
      if (driverAskedFor || (driver != "offscreen" && driver != "dummy")) return;
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      if (!display) throw DesktopError("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)");
      if (attempt == kAttempts) throw DesktopError(std::string("no display to open the window on (") + display + " does not answer)");
    } else if (attempt == kAttempts || !display) {
      Fail("cannot start SDL's video (is there a display?)");
    }
    SDL_Delay(20 * attempt);
  }
}

}  // namespace

DesktopWindow::DesktopWindow(const WindowSettings& settings) : input_(std::make_unique<DesktopInput>()) {
  StartVideo();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("cannot open a " + std::to_string(settings.width) + "x" + std::to_string(settings.height) + " window");
  }
  fullscreen_ = settings.fullscreen;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("cannot create an OpenGL 3.3 core context");
  }
  if (SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) != 0)
    Warn(std::string("no swap control (") + SDL_GetError() + "): frames are paced by the frame-rate target alone");
}

DesktopWindow::~DesktopWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowEvents DesktopWindow::PollEvents() {
  WindowEvents events;
  events.input = std::move(pendingInput_);
  pendingInput_.clear();
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const Vec2 drawable{static_cast<float>(drawableWidth()), static_cast<float>(drawableHeight())};
  const Vec2 scale{drawable.x / static_cast<float>(std::max(windowWidth, 1)),
                   drawable.y / static_cast<float>(std::max(windowHeight, 1))};
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // F11 is the window's key, not the game's.
    const bool f11 = (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == SDLK_F11;
    if (e.type == SDL_QUIT) events.closeRequested = true;
    else if (!f11) input_->Translate(e, scale, drawable, events.input);
    else if (e.type == SDL_KEYDOWN && !e.key.repeat) SetFullscreen(!fullscreen_);
  }
  return events;
}

void DesktopWindow::ApplyCursor(const CursorState& cursor) {
  if (cursor == cursor_) return;
  const bool locked = cursor.lockState == CursorLockMode::Locked;
  // Relative mode hides the cursor and reports motion past the window's edges.
  if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0 && locked)
    Warn(std::string("cannot lock the cursor (") + SDL_GetError() + ")");
  SDL_SetWindowGrab(window_, cursor.lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  if (!locked) SDL_ShowCursor(cursor.visible ? SDL_ENABLE : SDL_DISABLE);
  const Vec2 centre{static_cast<float>(drawableWidth()) / 2, static_cast<float>(drawableHeight()) / 2};
  input_->SetLocked(locked, centre, pendingInput_);
  cursor_ = cursor;
}

void DesktopWindow::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    return Warn(std::string("cannot switch the full screen ") + (on ? "on" : "off") + ": " + SDL_GetError());
  fullscreen_ = on;
}

void DesktopWindow::Resize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

int DesktopWindow::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int DesktopWindow::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

ImageData DesktopWindow::ReadBackBuffer() const {
  ImageData image;
  image.width = drawableWidth();
  image.height = drawableHeight();
  const size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> bottomUp(row * image.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // OpenGL's rows start at the bottom; images start at the top.
  image.rgba.resize(bottomUp.size());
  for (int y = 0; y < image.height; ++y)
    std::copy_n(bottomUp.data() + (image.height - 1 - y) * row, row, image.rgba.data() + y * row);
  return image;
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace sd
