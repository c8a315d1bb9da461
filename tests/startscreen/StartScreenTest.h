#pragma once
// Runs of the real start screen, headless, steered by the services' options, the device's
// language and whether the consent dialog was answered on an earlier launch.
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ServiceOptions.h"
#include "tests/support/SceneRun.h"

namespace startscreentest {

inline const std::string kManager = "GDPR_Analytics_Admob_Manager";
inline const std::string kDialog = kManager + "/Canvas_GDPR_Analytics_Window";
inline const std::string kAgree = kDialog + "/Window/Button_AGREE";
inline const std::string kRefuse = kDialog + "/Window/Button_REFUSE";
inline const std::string kPrivacyLink = kDialog + "/Window/PrivacyPolicyURL";
inline const std::string kStartCanvas = kManager + "/Canvas_StartScreen";
inline const std::string kLoading = kStartCanvas + "/Loading";
inline const std::string kOverlay = "FadeManager/FadeNoir";

// The two consent flags, both with the one value, in the order they are passed.
inline std::vector<std::pair<std::string, bool>> BothFlags(bool value) { return {{"gdpr.consent", value}, {"privacy.consent", value}}; }

struct Launch {
  std::string language = "English";
  sd::Json saved = sd::Json::object();  // the save file an earlier launch left
  bool phone = false;
  sd::NetworkReachability network = sd::NetworkReachability::Local;
  sd::ServiceOptions services;
  std::string steps;  // scenario steps, the JSON inside "steps": [...]
  std::string scene = "StartScreen";

  // The dialog was answered on an earlier launch.
  Launch& AnsweredBefore() {
    saved["hasSeenAnalyticsGDPR"] = true;
    return *this;
  }
};

class StartScreenTest : public testsupport::RunTest {
 protected:
  void Begin(const Launch& launch);

  // The real time of an event, from the first frame, when the start screen started.
  static double Since(const sd::TraceJson& event);
  // A canvas of the consent manager switched on (or off).
  std::vector<sd::TraceJson> CanvasSwitched(const std::string& path, bool on) const;
  // The consent flags passed to the mediated network, in order.
  std::vector<std::pair<std::string, bool>> ConsentFlags() const;
  // The frame "Menu" finished loading in; -1 when it has not.
  long long MenuFrame() const;
  // The first frame whose ads kit test answered true; -1 when none did.
  long long AdsReadyFrame() const;
  // The fade overlay was hidden while the start screen was the scene: it faded in.
  bool OverlayClearedOnTheStartScreen() const;
  // Runs until "Menu" has loaded, at most `limit` frames.
  void RunToMenu(int limit = 1200);
};

}  // namespace startscreentest
