/*
 * Begin turns a Launch into run settings, an optional scenario and an optional save file, then
 * starts the engine. The other helpers mostly read the recorded trace, so they report on frames
 * already run and must be called after Begin.
 */
#include "tests/startscreen/StartScreenTest.h"

#include <fstream>

namespace startscreentest {

void StartScreenTest::Begin(const Launch& launch) {
  sd::RunSettings settings = testsupport::Settings(launch.scene);
  settings.engine.deviceLanguage = launch.language;
  settings.engine.phone = launch.phone;
  settings.engine.network = launch.network;
  settings.services = launch.services;
  // An empty save must become an empty string, because dumping an empty object gives "{}" and a
  // file would then be written.
  const std::string saved = launch.saved.empty() ? std::string() : launch.saved.dump();
  Start(settings, launch.steps.empty() ? sd::Scenario{} : testsupport::Steps(launch.steps), [this, saved](sd::Engine&) {
    if (!saved.empty()) std::ofstream(dataDir() / "save.json") << saved;
  });
}

// The first frame is stamped one step in, so taking a step off makes it time zero.
double StartScreenTest::Since(const sd::TraceJson& event) { return event["rt"].get<double>() - testsupport::kStep; }

std::vector<sd::TraceJson> StartScreenTest::CanvasSwitched(const std::string& path, bool on) const {
  return Events("active", {{"object", path}, {"component", "Canvas"}, {"value", on}});
}

std::vector<std::pair<std::string, bool>> StartScreenTest::ConsentFlags() const {
  std::vector<std::pair<std::string, bool>> out;
  for (auto& e : Events("service", {{"service", "mediation"}, {"call", "SetConsentMetaData"}}))
    out.emplace_back(e["key"].get<std::string>(), e["value"].get<bool>());
  return out;
}

long long StartScreenTest::MenuFrame() const {
  const auto loads = Events("scene", {{"name", "Menu"}});
  return loads.empty() ? -1 : loads.front()["frame"].get<long long>();
}

long long StartScreenTest::AdsReadyFrame() const {
  const auto ready = Events("service", {{"service", "ads"}, {"call", "IsInitialized"}, {"result", true}});
  return ready.empty() ? -1 : ready.front()["frame"].get<long long>();
}

bool StartScreenTest::OverlayClearedOnTheStartScreen() const {
  const auto hidden = ShownAt(kOverlay, false);
  // The comparison is strict: an overlay hidden in the menu's own load frame does not count.
  return !hidden.empty() && (MenuFrame() < 0 || hidden.front() < MenuFrame());
}

void StartScreenTest::RunToMenu(int limit) {
  FramesUntil([this] { return engine().activeSceneName() == "Menu"; }, limit);
  // A fatal assertion returns from this helper alone, so the calling test carries on.
  ASSERT_GE(MenuFrame(), 0) << "the menu never loaded";
}

}  // namespace startscreentest
