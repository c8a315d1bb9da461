/*
 * Builds one temporary content folder out of symbolic links and starts scene runs from it. The
 * first FlowContent call creates the folder, later runs in the process share it, and its static
 * owner removes it at exit. The FlowRun constructor turns the options into run settings, scenario
 * steps and a setup callback.
 */
#include "tests/gameflow/FlowRun.h"

#include <unistd.h>

#include <filesystem>

#include "engine/services/Services.h"

namespace fs = std::filesystem;

namespace gameflowtest {

namespace {

// Removes the linked folder when the test process ends.
struct LinkedContent {
  fs::path root;
  LinkedContent() {
    root = fs::temp_directory_path() / ("sixdoors-gameflow-" + std::to_string(getpid()));
    // A folder left behind under a reused process id would make creating the links fail.
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    const fs::path game = SIXDOORS_SOURCE_CONTENT_DIR;
    fs::create_directory_symlink(game / "assets", root / "assets");
    fs::create_directory_symlink(game / "prefabs", root / "prefabs");
    fs::create_symlink(game / "scenes" / "Menu.json", root / "scenes" / "Menu.json");
    for (const auto& entry : fs::directory_iterator(fs::path(testsupport::Fixtures("gameflow")) / "scenes"))
      fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
  }
  ~LinkedContent() {
    std::error_code ignored;
    // remove_all deletes the links without following them, so the game's real content stays.
    fs::remove_all(root, ignored);
  }
};

}  // namespace

const std::string& FlowContent() {
  static const LinkedContent content;
  static const std::string path = content.root.string();
  return path;
}

FlowRun::FlowRun(const std::string& scene, FlowOptions options) {
  sd::RunSettings settings = testsupport::Settings(scene, FlowContent());
  settings.services = options.services;
  if (options.adsInitialised) settings.services.adsInitFrames = 0;
  Start(std::move(settings), testsupport::Steps(options.steps, kStep), [&](sd::Engine& engine) {
    if (options.adsInitialised) engine.module<sd::Services>().ads().Initialize();
  });
}

}  // namespace gameflowtest
