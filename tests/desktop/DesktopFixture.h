#pragma once
// Runs of the desktop fixtures' scenes in a real window (the tests run under Xvfb), and
// the colours of the pictures they take.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/backend/desktop/DesktopRunner.h"
#include "engine/render/ImageFile.h"
#include "game/Scripts/RunState.h"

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
