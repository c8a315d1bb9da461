/*
 * Start launches one sequence that initialises the ads, polls until they are ready and then shows
 * the banner.
 */
#include "game/Scripts/Autres/TestAdmobBannerAppFocus.h"

#include "engine/core/Engine.h"
#include "engine/services/Services.h"

void TestAdmobBannerAppFocus::Reflect(sd::TypeBuilder<TestAdmobBannerAppFocus>&) {}

void TestAdmobBannerAppFocus::Start() { StartSequence(InitializeThenShowBanner()); }

sd::Sequence TestAdmobBannerAppFocus::InitializeThenShowBanner() {
  sd::AdsKit& ads = engine().module<sd::Services>().ads();
  ads.Initialize();
  // Asked once per frame with no time limit: if initialisation never finishes, the sequence stays
  // here and no banner is requested.
  while (!ads.IsInitialized()) {
    sd::Log::Info("Waiting for Initializing.....");
    co_await sd::WaitForFrame();
  }
  // Counted only from the moment the kit reports ready, so the banner comes 2 s after that, not
  // after the scene's start.
  co_await sd::WaitForSeconds(2);
  ShowBanner();
  // Stays for as long as the object lives, doing nothing.
  for (;;) co_await sd::WaitForFrame();
}

void TestAdmobBannerAppFocus::ShowBanner() {
  sd::Log::Info("Show Banner");
  engine().module<sd::Services>().ads().ShowBanner(sd::BannerPosition::Top, sd::BannerSize::Standard);
}

SD_REGISTER_COMPONENT(TestAdmobBannerAppFocus)
