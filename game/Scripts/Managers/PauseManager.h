#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"
#include "engine/ui/CanvasGroup.h"

// The game scene's pause button and pause menu panel: pausing stops game time (and may
// show an interstitial), continue starts it again, options opens the options window over
// the paused game, quit fades to black and returns to the menu.
class PauseManager : public sd::Component {
  SD_COMPONENT(PauseManager)

 public:
  // The current game scene's pause manager; it outlives its scene as a dead reference.
  static inline sd::Ref<PauseManager> instance;

  sd::Ref<sd::GameObject> CanvasPause;
  sd::Ref<sd::GameObject> PauseMenu;
  sd::Ref<sd::GameObject> Button_Pause;
  sd::Ref<sd::CanvasGroup> CanvasGroup_InGameUI;
  sd::Ref<sd::AudioClip> Click_Select;

  void Awake() override;
  void Start() override;

  // The button and its canvas, shown once the player has control and hidden at the end.
  void SetButtonPauseIsShowing(bool isShowing);
  void OpenPauseMenu();
  void ClosePauseMenu();
  void ForceDisablePause();

  void OnClick_Button_Pause();
  void OnClick_Button_Continue();
  void OnClick_Button_Options();
  void OnClick_Button_Quit();

 private:
  // Counts the pause and shows an interstitial on the first of each two counted pauses.
  void CheckCountEnterPauseToShowInterstitial();
  sd::Sequence QuitToMenu();

  int Count_PlayerEnterPause = 0;
  sd::Ref<sd::AudioSource> AudioSource;
};
