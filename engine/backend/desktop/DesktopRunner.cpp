#include "engine/backend/desktop/DesktopRunner.h"

#include <algorithm>
#include <iostream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALOutput.h"
#include "engine/backend/desktop/SceneRenderer.h"
#include "engine/backend/desktop/ScreenshotFile.h"
#include "engine/backend/desktop/UiRenderer.h"
#include "engine/input/InputModule.h"
#include "engine/services/Services.h"

namespace sd {

namespace {

using Clock = std::chrono::steady_clock;

// A stall (a scene load, a dragged window) must not throw the game clock far ahead.
constexpr double kLongestFrame = 0.25;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

DesktopRunner::DesktopRunner(DesktopSettings settings, Scenario scenario)
    : settings_(std::move(settings)), created_(Clock::now()), game_(settings_.run, std::move(scenario)) {
  // Before the window: its libraries start threads, and the choice must come before OpenAL's first call.
  OpenALOutput::ChooseDriver();
  WindowSettings window = settings_.window;
  if (settings_.uncapped) window.vsync = false;
  window_ = std::make_unique<DesktopWindow>(window);
  renderer_ = std::make_unique<SceneRenderer>(engine());
  ui_ = std::make_unique<UiRenderer>(engine());
  ui_->MatchWindow(window_->drawableWidth(), window_->drawableHeight());
}

DesktopRunner::~DesktopRunner() = default;

void DesktopRunner::Start() {
  game_.Start();
  AttachSound();
  frameLimit_ = settings_.fixedStep ? game_.frameLimit() : settings_.run.frames;
  lastFrame_ = Clock::now();
}

bool DesktopRunner::LimitReached() {
  const TimeState& time = engine().time();
  if (frameLimit_ && time.frameCount >= *frameLimit_) return true;
  return !settings_.fixedStep && settings_.run.seconds && time.realtimeSinceStartup >= *settings_.run.seconds;
}

double DesktopRunner::FrameDelta() {
  const Clock::time_point now = Clock::now();
  const double passed = SecondsBetween(lastFrame_, now);
  lastFrame_ = now;
  // The first frame's wait was the start-up, not game time.
  if (settings_.fixedStep || engine().time().frameCount == 0) return settings_.run.step;
  return std::min(passed, kLongestFrame);
}

bool DesktopRunner::Step() {
  if (end_) return false;
  WindowEvents events = window_->PollEvents();
  if (events.closeRequested) engine().Quit();
  if (!engine().quitRequested() && !LimitReached()) {
    const int width = window_->drawableWidth(), height = window_->drawableHeight();
    ui_->MatchWindow(width, height);  // the frame lays the UI out on the window as it is now
    if (settings_.liveInput) QueueLiveInput(events.input);
    engine().Frame(FrameDelta());
    if (settings_.liveInput) window_->ApplyCursor(engine().module<InputModule>().appliedCursor());
    renderer_->Render(width, height);
    ui_->Render(width, height);
    if (!settings_.screenshotFile.empty() && frameLimit_ && engine().time().frameCount == *frameLimit_)
      WritePngFile(settings_.screenshotFile, window_->ReadBackBuffer());
    window_->Present();
    if (firstFrameSeconds_ == 0) firstFrameSeconds_ = SecondsBetween(created_, Clock::now());
    pacer_.Wait(settings_.uncapped ? -1 : engine().time().targetFrameRate);
  }
  if (!engine().quitRequested() && !LimitReached()) return true;
  if (engine().quitRequested()) engine().trace().Emit("quit", std::vector<TraceField>{});
  end_ = engine().quitRequested() ? RunEnd::Quit : RunEnd::FrameLimit;
  return false;
}

void DesktopRunner::QueueLiveInput(const std::vector<InputEvent>& input) {
  auto& pending = engine().pendingInput();
  Services& services = engine().module<Services>();
  Vec2 pointer = engine().module<InputModule>().mousePosition();
  for (const InputEvent& e : input) {
    if (e.kind == InputEvent::Kind::Pointer) pointer = e.value;
    // A click on a service's card (an advert, a consent form) closes it and reaches nothing below.
    if (e.kind == InputEvent::Kind::MouseDown && e.name == "left") {
      if (const std::optional<int> card = ui_->cards().CardAt(pointer)) {
        services.CloseCard(*card);
        continue;
      }
    }
    // A full-screen advert takes every key, click and mouse motion, so that nobody walks
    // blind behind it; Escape closes it. Releases and the pointer's place go through: no
    // key stays held in the game, and the UI knows where the mouse is once it closes.
    if (const std::optional<int> advert = ui_->cards().FullScreenCard()) {
      if (e.kind == InputEvent::Kind::KeyDown && e.name == "Escape") services.CloseCard(*advert);
      const bool passes = e.kind == InputEvent::Kind::KeyUp || e.kind == InputEvent::Kind::MouseUp ||
                          e.kind == InputEvent::Kind::TouchUp || e.kind == InputEvent::Kind::Pointer;
      if (!passes) continue;
    }
    pending.push_back(e);
  }
}

void DesktopRunner::AttachSound() {
  try {
    engine().module<AudioSystem>().SetOutput(OpenALOutput::OpenDefault());
  } catch (const std::runtime_error& e) {
    std::cerr << "[warning] sound: " << e.what() << "; the game runs without sound\n";
  }
}

RunEnd DesktopRunner::Run() {
  while (Step()) {
  }
  return *end_;
}

}  // namespace sd
