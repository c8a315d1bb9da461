#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/ui/CanvasGroup.h"

// The game scene's pause button and pause menu panel. The panel's own buttons (pause,
// continue, options, quit) belong to the pause flow.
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

 private:
  int Count_PlayerEnterPause = 0;
  sd::Ref<sd::AudioSource> AudioSource;
};
