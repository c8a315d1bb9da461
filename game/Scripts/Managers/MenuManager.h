#pragma once
// The main menu scene: fades in with the menu music and the cave ambience, shows the
// banner when the ads kit is ready, the main menu and the more-games button two seconds
// later; PLAY launches the game scene.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

class MenuManager : public sd::Component {
  SD_COMPONENT(MenuManager)

 public:
  // The main menu page, with the PLAY button.
  sd::Ref<sd::GameObject> MainMenu;
  // Played by PLAY on this object's own audio source.
  sd::Ref<sd::AudioClip> Click_Confirm;

  void Awake() override;
  void Start() override;

  void OnClickButton_PLAY();

 private:
  sd::Sequence ArriveInMenu();
  sd::Sequence LaunchGame();

  sd::Ref<sd::AudioSource> AudioSource;
};
