/*
 * Two sequences carry the menu from arrival to departure, working through the shared audio, fade
 * and cross-promotion managers. ArriveInMenu keeps the page hidden for its first two seconds, so
 * PLAY cannot be pressed before then. OnClickButton_PLAY stops the sounds and hides the buttons
 * that arrival brought up, then leaves the fade and the scene load to LaunchGame.
 */
#include "game/Scripts/Managers/MenuManager.h"

#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/CrossPromotionManager.h"
#include "game/Scripts/Managers/FadeManager.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"

void MenuManager::Reflect(sd::TypeBuilder<MenuManager>& t) {
  t.field("MainMenu", &MenuManager::MainMenu)
      .state("AudioSource", &MenuManager::AudioSource)
      .field("Click_Confirm", &MenuManager::Click_Confirm)
      .op("OnClickButton_PLAY", &MenuManager::OnClickButton_PLAY);
}

void MenuManager::Awake() {
  AudioSource = gameObject().GetComponentRef<sd::AudioSource>();
  GlobalVariablesManager::CurrentGameState = GameState::Menu;
}

void MenuManager::Start() { StartSequence(ArriveInMenu()); }

sd::Sequence MenuManager::ArriveInMenu() {
  sd::Application::SetTargetFrameRate(60);
  // Asked once a visit: a kit that is not ready yet gets no later try.
  sd::AdsKit& ads = engine().module<sd::Services>().ads();
  if (ads.IsInitialized()) ads.ShowBanner(sd::BannerPosition::Top, sd::BannerSize::Adaptive);
  MainMenu->SetActive(false);
  FadeManager::instance->Start_FirstFadeToWhite();
  AudioManager::instance->PlayMusic_Menu();
  // Set on each arrival, so the ambience starts at full volume whatever level it was left at.
  AudioManager::instance->Menu_Cave->setVolume(1);
  AudioManager::instance->Menu_Cave->Play();
  co_await sd::WaitForSeconds(2);
  MainMenu->SetActive(true);
  CrossPromotionManager::instance->SetButtonMoreGames_InMenu_IsShowing(true);
}

void MenuManager::OnClickButton_PLAY() {
  AudioSource->PlayOneShot(Click_Confirm);
  // Hidden before LaunchGame begins its two-second wait, so a second press cannot start a second
  // load.
  MainMenu->SetActive(false);
  AudioManager::instance->StopMusic_Menu();
  AudioManager::instance->Menu_Cave->Stop();
  CrossPromotionManager::instance->SetButtonMoreGames_InMenu_IsShowing(false);
  StartSequence(LaunchGame());
}

sd::Sequence MenuManager::LaunchGame() {
  FadeManager::instance->FadeToBlack(2);
  co_await sd::WaitForSeconds(2);
  sd::SceneManager::LoadScene("Game");
}

SD_REGISTER_COMPONENT(MenuManager)
