#pragma once
// The banner test: starts the ads kit, waits for it to be initialised, and 2 s of game time
// later shows a standard-size banner at the top of the screen.
#include "engine/core/Reflection.h"

class TestAdmobBannerAppFocus : public sd::Component {
  SD_COMPONENT(TestAdmobBannerAppFocus)

 public:
  void Start() override;

 private:
  sd::Sequence InitializeThenShowBanner();
  void ShowBanner();
};
