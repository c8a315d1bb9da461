#include "game/Scripts/Autres/TestAdmobBannerAppFocus.h"

#include "engine/core/Engine.h"
#include "engine/services/AdsKit.h"

void TestAdmobBannerAppFocus::Reflect(sd::TypeBuilder<TestAdmobBannerAppFocus>&) {}

void TestAdmobBannerAppFocus::Start() { StartSequence(InitializeThenShowBanner()); }

sd::Sequence TestAdmobBannerAppFocus::InitializeThenShowBanner() {
  sd::AdsKit::Current().Initialize();
  while (!sd::AdsKit::Current().IsInitialized()) {
    sd::Log::Info("Waiting for Initializing.....");
    co_await sd::WaitForFrame();
  }
  co_await sd::WaitForSeconds(2);
  ShowBanner();
  // Stays for as long as the object lives, doing nothing.
  for (;;) co_await sd::WaitForFrame();
}

void TestAdmobBannerAppFocus::ShowBanner() {
  sd::Log::Info("Show Banner");
  sd::AdsKit::Current().ShowBanner(sd::BannerPosition::Top, sd::BannerSize::Standard);
}

SD_REGISTER_COMPONENT(TestAdmobBannerAppFocus)
