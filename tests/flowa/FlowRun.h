#pragma once
// A headless run of the game's menu, prefabs and assets beside the flow fixtures' scenes
// (a stand-in "Game" among them), stepped frame by frame so that tests can act between
// frames and read the trace and the components.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/ui/Image.h"

namespace flowatest {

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

class FlowRun {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  explicit FlowRun(const std::string& scene, FlowOptions options = {});

  sd::Engine& engine() { return runner_->engine(); }
  void Frames(int count);
  // Runs frames until the real time reaches `seconds` (the frame that reaches it included).
  void RunUntil(double seconds);
  double realTime() { return engine().time().realtimeSinceStartup; }

  sd::GameObject& Object(const std::string& path);
  template <class T>
  T& Get(const std::string& path) {
    T* c = Object(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  sd::Image& Overlay() { return Get<sd::Image>("FadeManager/FadeNoir"); }
  bool OverlayShown() { return Object("FadeManager/FadeNoir").activeSelf(); }
  // A tap at the centre of the UI control at `path`, as a player's would land.
  void Tap(const std::string& path);

  // The trace's events of one kind whose keys hold the given values.
  std::vector<sd::TraceJson> Events(const std::string& event, const sd::TraceJson& match = sd::TraceJson::object()) const;
  // The first such event; a failure when there is none.
  sd::TraceJson First(const std::string& event, const sd::TraceJson& match = sd::TraceJson::object()) const;
  std::vector<std::string> Errors() const;

 private:
  std::ostringstream trace_;
  std::unique_ptr<sd::HeadlessRunner> runner_;
};

}  // namespace flowatest
