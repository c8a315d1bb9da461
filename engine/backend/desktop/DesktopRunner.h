#pragma once
// The desktop backend: the game in a window, drawn by the scene renderer with the UI
// over it. It wraps the game's runner (engine, scenario player, first scene, trace) that a
// headless run steps alone; given a scenario, every frame is the same fixed step too, so
// the trace is the headless one. Without a scenario, frames take the time that really passed.
// With live input on, the player's keyboard, mouse and touches reach the game and the
// cursor follows the game's state; sound goes to the system's device once the game uses
// any (OpenAL Soft's null driver when there is none).
//
//   DesktopRunner runner(settings, LoadScenarioFile(path, settings.run.step));
//   runner.Start();   // opens the window, checks the scenario, loads the first scene
//   runner.Run();     // frames until a limit, a quit or the window's close button
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/GameRunner.h"
#include "engine/backend/desktop/DesktopWindow.h"
#include "engine/backend/desktop/FramePacer.h"

namespace sd {

class SceneRenderer;
class UiRenderer;

struct DesktopSettings {
  RunSettings run;             // engine, first scene, step, frame and seconds limits, trace
  bool fixedStep = false;      // every frame is run.step of real time (set when there is a scenario)
  WindowSettings window;
  std::string screenshotFile;  // a PNG of the last frame (run.frames), then the run ends
  bool uncapped = false;       // ignore the frame-rate target and the display's refresh (benchmarks)
  // The player's input reaches the game. RunDesktop turns it on only without a scenario, so
  // that a scenario's run stays the one its steps describe.
  bool liveInput = false;
};

class DesktopRunner {
 public:
  // Opens the window; throws DesktopError when it cannot (no display, no OpenGL 3.3).
  explicit DesktopRunner(DesktopSettings settings, Scenario scenario = {});
  ~DesktopRunner();

  // As GameRunner::Start: throws ScenarioError or LoadError.
  void Start();
  // One frame: the window's events, the engine's frame, the drawing, the screenshot and the
  // presentation, then the wait the frame-rate target asks for. False once the run is over
  // (then the frame that ended it was the last; a quit added its `quit` event).
  bool Step();
  RunEnd Run();

  Engine& engine() { return game_.engine(); }
  DesktopWindow& window() { return *window_; }
  UiRenderer& ui() { return *ui_; }
  // Seconds from the runner's construction to the first frame on screen; 0 before it.
  double firstFrameSeconds() const { return firstFrameSeconds_; }

 private:
  double FrameDelta();
  bool LimitReached();
  void QueueLiveInput(const std::vector<InputEvent>& input);
  // Gives the audio module the sound device, or says the game runs without sound.
  void AttachSound();

  DesktopSettings settings_;
  std::chrono::steady_clock::time_point created_;  // before the engine: its set-up counts to the first frame
  GameRunner game_;
  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<UiRenderer> ui_;
  FramePacer pacer_;
  std::chrono::steady_clock::time_point lastFrame_;
  std::optional<long long> frameLimit_;
  std::optional<RunEnd> end_;
  double firstFrameSeconds_ = 0;
};

}  // namespace sd
