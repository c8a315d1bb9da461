#pragma once
// Runs of the desktop fixtures' scenes in a real window (the tests run under Xvfb), and
// the colours of the pictures they take.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/desktop/DesktopRunner.h"
#include "engine/render/ImageFile.h"
#include "game/Scripts/RunState.h"

extern "C" char** environ;

namespace desktoptest {

inline const std::string kContent = SIXDOORS_TEST_FIXTURES "/desktop";

inline std::string TempFile(const std::string& name) {
  return ::testing::TempDir() + "desktop_test_" + std::to_string(getpid()) + "_" + name;
}

inline sd::DesktopSettings Settings(const std::string& scene, long long frames, const std::string& screenshot = {}) {
  sd::DesktopSettings settings;
  settings.run.engine.contentDir = kContent;
  settings.run.engine.project = sd::ProjectSettings::Load(kContent + "/assets/project.json");
  settings.run.scene = scene;
  settings.run.frames = frames;
  settings.fixedStep = true;
  settings.uncapped = true;
  settings.window.width = 320;
  settings.window.height = 180;
  settings.screenshotFile = screenshot;
  return settings;
}

// The same run on the game's own content: its scenes, prefabs and assets.
inline sd::DesktopSettings GameSettings(const std::string& scene, long long frames) {
  sd::DesktopSettings settings = Settings(scene, frames);
  settings.run.engine.contentDir = SIXDOORS_SOURCE_CONTENT_DIR;
  settings.run.engine.project = sd::ProjectSettings::Load(std::string(SIXDOORS_SOURCE_CONTENT_DIR) + "/assets/project.json");
  return settings;
}

// The last of `frames` frames of the scene; `prepare` runs after the first scene loads, and
// the scenario's steps as the frames go.
inline sd::ImageData Picture(sd::DesktopSettings settings,
                             const std::function<void(sd::DesktopRunner&)>& prepare = {}, sd::Scenario scenario = {}) {
  const std::string file = TempFile("picture.png");
  settings.screenshotFile = file;
  {
    ResetRunState();  // a window's run of a game scene starts afresh as a headless one does
    sd::DesktopRunner runner(std::move(settings), std::move(scenario));
    runner.Start();
    if (prepare) prepare(runner);
    runner.Run();
  }
  sd::ImageData image = sd::LoadImageFile(file);
  std::remove(file.c_str());
  return image;
}

// Starts xdotool with `args`; its pid, or -1.
inline pid_t StartXdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  return posix_spawnp(&child, "xdotool", nullptr, nullptr, argv.data(), environ) == 0 ? child : -1;
}

// Runs xdotool with `args` while the runner keeps stepping, so the window takes its events as
// they come; then a few frames more take in the last ones. False (with a failure) when xdotool
// cannot start, fails, hangs past 10 s or the run ends.
inline bool DriveWithXdotool(sd::DesktopRunner& runner, std::vector<std::string> args) {
  const pid_t xdotool = StartXdotool(std::move(args));
  if (xdotool <= 0) {
    ADD_FAILURE() << "cannot start xdotool";
    return false;
  }
  int status = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (waitpid(xdotool, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
    if (!runner.Step()) return false;
  for (int i = 0; i < 5; ++i)
    if (!runner.Step()) return false;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "xdotool failed or hung";
    return false;
  }
  return true;
}

struct Rgb {
  float r, g, b;
};

// The colour at a point given as fractions of the width and height from the top left.
inline Rgb At(const sd::ImageData& image, float x, float y) {
  const int px = static_cast<int>(x * static_cast<float>(image.width - 1));
  const int py = static_cast<int>(y * static_cast<float>(image.height - 1));
  const uint8_t* p = image.rgba.data() + (static_cast<size_t>(py) * image.width + px) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

inline float Brightness(Rgb c) { return (c.r + c.g + c.b) / 3; }

}  // namespace desktoptest
