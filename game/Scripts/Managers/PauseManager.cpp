/*
 * Switches the game screen between play, the pause panel and neither by turning objects on and
 * off. The click handlers set the time scale and then call the open and close methods, which touch
 * visibility alone, so calling those directly neither stops nor restarts the clock. Awake fetches
 * the audio source that the click handlers play through, so it has to run before the first click.
 * Quitting hands over to a sequence that waits in real time, because game time is still stopped
 * then.
 */
#include "game/Scripts/Managers/PauseManager.h"

#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/FadeManager.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/OptionsManager.h"

void PauseManager::Reflect(sd::TypeBuilder<PauseManager>& t) {
  t.field("CanvasPause", &PauseManager::CanvasPause)
      .field("PauseMenu", &PauseManager::PauseMenu)
      .field("Button_Pause", &PauseManager::Button_Pause)
      .field("CanvasGroup_InGameUI", &PauseManager::CanvasGroup_InGameUI)
      .state("Count_PlayerEnterPause", &PauseManager::Count_PlayerEnterPause)
      .state("AudioSource", &PauseManager::AudioSource)
      .field("Click_Select", &PauseManager::Click_Select)
      .op("SetButtonPauseIsShowing", &PauseManager::SetButtonPauseIsShowing)
      .op("OpenPauseMenu", &PauseManager::OpenPauseMenu)
      .op("ClosePauseMenu", &PauseManager::ClosePauseMenu)
      .op("ForceDisablePause", &PauseManager::ForceDisablePause)
      .op("OnClick_Button_Pause", &PauseManager::OnClick_Button_Pause)
      .op("OnClick_Button_Continue", &PauseManager::OnClick_Button_Continue)
      .op("OnClick_Button_Options", &PauseManager::OnClick_Button_Options)
      .op("OnClick_Button_Quit", &PauseManager::OnClick_Button_Quit);
}

void PauseManager::Awake() {
  instance = sd::Ref<PauseManager>(this, life());
  AudioSource = gameObject().GetComponentRef<sd::AudioSource>();
}

void PauseManager::Start() {
  // Hidden whatever the scene saved: the game manager shows the button when play begins.
  PauseMenu->SetActive(false);
  Button_Pause->SetActive(false);
}

void PauseManager::SetButtonPauseIsShowing(bool isShowing) {
  CanvasPause->SetActive(isShowing);
  Button_Pause->SetActive(isShowing);
}

void PauseManager::OpenPauseMenu() {
  Button_Pause->SetActive(false);
  PauseMenu->SetActive(true);
  // Zero alpha only makes the group invisible; interactable is cleared as well so that unseen
  // controls do not take input.
  CanvasGroup_InGameUI->alpha = 0;
  CanvasGroup_InGameUI->interactable = false;
}

void PauseManager::ClosePauseMenu() {
  Button_Pause->SetActive(true);
  PauseMenu->SetActive(false);
  CanvasGroup_InGameUI->alpha = 1;
  CanvasGroup_InGameUI->interactable = true;
}

// Hides button and panel together, leaving the time scale and the in-game UI group as they are.
void PauseManager::ForceDisablePause() {
  PauseMenu->SetActive(false);
  Button_Pause->SetActive(false);
}

void PauseManager::OnClick_Button_Pause() {
  // The interstitial is asked for before time stops; the ads kit draws it over the game.
  CheckCountEnterPauseToShowInterstitial();
  sd::Time::SetTimeScale(0);
  AudioSource->PlayOneShot(Click_Select);
  OpenPauseMenu();
}

void PauseManager::CheckCountEnterPauseToShowInterstitial() {
  if (!GameManager::instance->Get_Admob_CanShowInterstitial_Pause()) return;
  // Pauses refused by the test above are not counted. The count runs 1, 2 and back to 0, so an
  // interstitial that is not ready on the first pause is not made up for on the second.
  ++Count_PlayerEnterPause;
  sd::AdsKit& ads = engine().module<sd::Services>().ads();
  if (ads.IsInterstitialReady() && Count_PlayerEnterPause == 1) {
    ads.ShowInterstitial();
    GameManager::instance->SetAdmob_CanShowInterstitial_Pause_ToTrue();
  }
  if (Count_PlayerEnterPause >= 2) Count_PlayerEnterPause = 0;
}

void PauseManager::OnClick_Button_Continue() {
  sd::Time::SetTimeScale(1);
  AudioSource->PlayOneShot(Click_Select);
  ClosePauseMenu();
}

void PauseManager::OnClick_Button_Options() {
  // Still paused: every way out of the options comes back to the pause menu.
  AudioSource->PlayOneShot(Click_Select);
  OptionsManager::instance->OpenOptionsMenu();
  PauseMenu->SetActive(false);
}

void PauseManager::OnClick_Button_Quit() {
  PauseMenu->SetActive(false);
  AudioSource->PlayOneShot(Click_Select);
  // The music's fade runs on game time: it starts once the sequence restarts time.
  AudioManager::instance->StopMusic_InGame(1);
  StartSequence(QuitToMenu());
}

sd::Sequence PauseManager::QuitToMenu() {
  FadeManager::instance->FadeToBlack(1);
  // A wait on game time would not finish here, since the time scale is still 0.
  co_await sd::WaitForRealSeconds(1);
  // Time is restarted before the load, so the menu does not begin with a stopped clock.
  sd::Time::SetTimeScale(1);
  co_await sd::WaitForFrame();
  sd::SceneManager::LoadScene("Menu");
}

SD_REGISTER_COMPONENT(PauseManager)
