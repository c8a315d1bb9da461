#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"
#include "game/Scripts/General/Button_Color.h"
#include "game/Scripts/General/DoorEnd.h"

// Runs the game scene from its first frame until it is left: the start and spawn, the
// interstitial pacing, the end doors, the teleports, the end of the game with its
// congratulations screen and store review request, and play again or quit.
class GameManager : public sd::Component {
  SD_COMPONENT(GameManager)

 public:
  // The current game scene's manager; it outlives its scene as a dead reference.
  static inline sd::Ref<GameManager> instance;

  sd::Ref<sd::AudioSource> AudioSource_DoorsEnd;
  sd::Ref<sd::AudioSource> AudioSource_EndMusic;  // its object carries the volumetric source
  sd::Ref<sd::AudioClip> Click_Confirm;
  sd::Ref<sd::GameObject> Player;  // carries the character controller
  sd::Ref<sd::Transform> SpawnStart;
  sd::Ref<DoorEnd> Door_Red;
  sd::Ref<DoorEnd> Door_Yellow;
  sd::Ref<DoorEnd> Door_Green;
  sd::Ref<DoorEnd> Door_Blue;
  sd::Ref<DoorEnd> Door_Purple;
  sd::Ref<DoorEnd> Door_White;
  sd::Ref<sd::GameObject> InGameUI;
  sd::Ref<sd::GameObject> EndGameUI;
  sd::Ref<sd::GameObject> EndGame_Buttons;
  sd::Ref<sd::GameObject> CongratulationsText;  // carries the tween animation the end restarts
  bool UseDebug = false;                        // the player starts where the scene put it
  bool PlayFromSceneViewPosition = false;
  bool ShowTestAds_InEditor = false;

  void Awake() override;
  void Start() override;

  // Plays the door sound and opens the end door of that colour.
  void ActivationButton(Button_Color ActivatedButtonColor);
  // Moves the player at once and leaves look switched on.
  void TeleportPlayerToPositionAndRotation(sd::Vec3 SpawnPosition, sd::Quat SpawnRotation);
  void TeleportPlayerToPositionAndRotation(sd::Vec3 SpawnPosition);
  void OnEnterTriggerEnd();
  void DebugEndGame();
  void OnClickButton_EndGame_PlayAgain();
  void OnClickButton_EndGame_QuitToMenu();
  bool Get_Admob_CanShowInterstitial_Pause() const { return Admob_CanShowInterstitial_Pause; }
  void SetAdmob_CanShowInterstitial_Pause_ToTrue() { Admob_CanShowInterstitial_Pause = true; }
  bool Get_hasAlreadyFinishedTheGameOnce() const { return hasAlready_FinishedTheGame_Once; }
  bool Get_isInEditor_And_CannotShowAds() const;

 private:
  sd::Sequence StartGame();
  sd::Sequence ShowInterstitial();
  sd::Sequence EndGame();
  sd::Sequence ShowInAppReviewIfPossible();
  sd::Sequence PlayAgain();
  sd::Sequence QuitToMenu();
  // What play again and quit share: they differ only in the scene they load.
  sd::Sequence LeaveEndScreen(std::string sceneName);
  void SwitchPlayerController(bool enabled);

  sd::Ref<sd::AudioSource> AudioSource;  // plays the end buttons' click
  bool hasAlready_FinishedTheGame_Once = false;
  bool InAppReviewPopupAlreadyShown = false;
  float Admob_DelayInSecBeforeNextInterstitial = 100;
  float Admob_DelayMinimumBetweenInterstitial = 20;
  bool Admob_CanShowInterstitial_Pause = false;
};
