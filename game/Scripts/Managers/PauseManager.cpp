#include "game/Scripts/Managers/PauseManager.h"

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
      .op("ForceDisablePause", &PauseManager::ForceDisablePause);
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
  CanvasGroup_InGameUI->alpha = 0;
  CanvasGroup_InGameUI->interactable = false;
}

void PauseManager::ClosePauseMenu() {
  Button_Pause->SetActive(true);
  PauseMenu->SetActive(false);
  CanvasGroup_InGameUI->alpha = 1;
  CanvasGroup_InGameUI->interactable = true;
}

void PauseManager::ForceDisablePause() {
  PauseMenu->SetActive(false);
  Button_Pause->SetActive(false);
}

SD_REGISTER_COMPONENT(PauseManager)
