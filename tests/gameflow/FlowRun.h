#pragma once
// A run of the game's menu, prefabs and assets beside the flow fixtures' scenes (a stand-in
// "Game" among them), on the shared harness.
#include <string>

#include "engine/ui/Image.h"
#include "tests/support/SceneRun.h"

namespace gameflowtest {

// The content folder: game/assets, game/prefabs and game/scenes/Menu.json with the
// fixture scenes, linked into one temporary folder for this test process.
const std::string& FlowContent();

struct FlowOptions {
  sd::ServiceOptions services;
  bool adsInitialised = false;  // the ads kit reports itself initialised from the start
  std::string steps;            // scenario steps, the JSON inside "steps": [...]

  static FlowOptions AdsReady() {
    FlowOptions o;
    o.adsInitialised = true;
    return o;
  }
  static FlowOptions Steps(std::string steps) {
    FlowOptions o;
    o.steps = std::move(steps);
    return o;
  }
};

class FlowRun : public testsupport::SceneRun {
 public:
  static constexpr double kStep = testsupport::kStep;

  explicit FlowRun(const std::string& scene, FlowOptions options = {});

  double realTime() { return engine().time().realtimeSinceStartup; }
  sd::Image& Overlay() { return Get<sd::Image>("FadeManager/FadeNoir"); }
  bool OverlayShown() { return Object("FadeManager/FadeNoir").activeSelf(); }
};

}  // namespace gameflowtest
