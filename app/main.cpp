// sixdoors: the game's executable.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/ContentDir.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
  CLI::App app{"Six Doors: a first-person exploration game"};
  bool headless = false;
  std::string scene = "StartScreen";
  long long frames = 0;
  std::string content;
  uint64_t seed = 0;
  double step = 1.0 / 60.0;
  app.add_flag("--headless", headless, "Run with no window and no sound device, at a fixed step");
  app.add_option("--scene", scene, "The first scene: a scene's name or a scene file's path")->capture_default_str();
  app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
  app.add_option("--step", step, "The fixed frame step in seconds")->check(CLI::PositiveNumber)->capture_default_str();
  app.add_option("--content", content, "The folder holding scenes/, prefabs/ and assets/");
  app.add_option("--seed", seed, "Seed of the random numbers")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  const std::string contentDir = FindContentDir(content);
  if (contentDir.empty()) {
    std::cerr << "error: no game content found" << (content.empty() ? "" : " in " + content)
              << " (expected scenes/ and assets/project.json)\n";
    return 2;
  }
  try {
    sd::EngineConfig config;
    config.contentDir = contentDir;
    config.project = sd::ProjectSettings::Load(contentDir + "/assets/project.json");
    config.seed = seed;
    config.echoLog = true;
    sd::Engine engine(config);
    engine.LoadSceneNow(scene);
    for (long long i = 0; (frames == 0 || i < frames) && !engine.quitRequested(); ++i) engine.Frame(step);
  } catch (const sd::LoadError& e) {
    std::cerr << "error: " << e.what() << '\n';
    return 1;
  }
  (void)headless;
  return 0;
}
