#pragma once
// Runs of the game's own scenes around the options window: the device's facts and the save
// file an earlier run left are set before the start, and the window is worked by taps on its
// controls, as a player works it.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Managers/OptionsManager.h"
#include "tests/support/SceneRun.h"

namespace optionstest {

inline const std::string kCanvas = "Options/Canvas_Options";
inline const std::string kWindow = kCanvas + "/Window";
inline const std::string kPage = kWindow + "/MainMenu";
inline const std::string kPopup = kCanvas + "/PopupApplyChanges/Panel";

struct Device {
  int memoryMb = 4000;  // the balanced level by default
  std::string language = "English";
};

class OptionsTest : public testsupport::RunTest {
 public:
  // The save file as an earlier run, or an earlier version, left it.
  void Saved(const std::string& json) { std::ofstream(dataDir() / "save.json") << json; }

  void StartIn(const std::string& scene, const Device& device = {}) {
    auto settings = testsupport::Settings(scene);
    settings.engine.deviceMemoryMb = device.memoryMb;
    settings.engine.deviceLanguage = device.language;
    Start(settings);
    Frame();
  }
  // The menu as a player finds it, its page shown once the fade has cleared, the options open.
  void OpenFromMenu(const Device& device = {}) {
    StartIn("Menu", device);
    RunUntil(2.5);
    Tap("Canvas_Menu/MainMenu/Button_Options");
    Frame();
    Mark();
  }
  void Press(const std::string& pathUnderWindow) {
    Tap(kWindow + "/" + pathUnderWindow);
    Frame();
  }
  void Answer(bool yes) {
    Tap(kPopup + (yes ? "/Button_Yes" : "/Button_No"));
    Frame();
  }
  void SetSlider(const std::string& row, float value) { Get<sd::Slider>(kPage + "/" + row + "/Slider").setValue(value); }

  sd::Json Option(const std::string& name) { return State("Options", "OptionsManager", name); }
  std::string Label(const std::string& path) { return Get<sd::Text>(path).text; }
  bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
  float MixerVolume() {
    float db = 1;
    Get<OptionsManager>("Options").AudioMixer->GetFloat("MasterVolume", db);
    return db;
  }
  // The keys written since the mark, in order, with their values.
  std::vector<std::pair<std::string, sd::Json>> Saves() const {
    std::vector<std::pair<std::string, sd::Json>> out;
    for (const sd::TraceJson& e : Events("save", {{"store", "save"}})) out.emplace_back(e["key"], e["value"]);
    return out;
  }
};

}  // namespace optionstest
