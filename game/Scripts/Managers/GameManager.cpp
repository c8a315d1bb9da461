/*
 * Runs the game scene as sequences that pause on waits, so the start and the ending read as
 * timelines. Awake publishes the instance and loads the two saved flags; Start sets up the UI and
 * runs StartGame, which starts the ShowInterstitial loop once the player can move. Both end entry
 * points run EndGame, whose last step shows the buttons, and their handlers lead to
 * LeaveEndScreen, which loads the next scene.
 */
#include "game/Scripts/Managers/GameManager.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/audio/VolumetricAudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/physics/CharacterController.h"
#include "engine/save/SaveStore.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/CrossPromotionManager.h"
#include "game/Scripts/Managers/FadeManager.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"
#include "game/Scripts/Managers/InAppReviewManager.h"
#include "game/Scripts/Managers/PauseManager.h"
#include "game/Scripts/Player/MouseLook.h"
#include "game/Scripts/Player/PlayerManager.h"
#include "game/Scripts/Player/PlayerMovement.h"

void GameManager::Reflect(sd::TypeBuilder<GameManager>& t) {
  t.state("AudioSource", &GameManager::AudioSource)
      .field("AudioSource_DoorsEnd", &GameManager::AudioSource_DoorsEnd)
      .field("AudioSource_EndMusic", &GameManager::AudioSource_EndMusic)
      .field("Click_Confirm", &GameManager::Click_Confirm)
      .field("Player", &GameManager::Player)
      .field("SpawnStart", &GameManager::SpawnStart)
      .field("Door_Red", &GameManager::Door_Red)
      .field("Door_Yellow", &GameManager::Door_Yellow)
      .field("Door_Green", &GameManager::Door_Green)
      .field("Door_Blue", &GameManager::Door_Blue)
      .field("Door_Purple", &GameManager::Door_Purple)
      .field("Door_White", &GameManager::Door_White)
      .field("InGameUI", &GameManager::InGameUI)
      .field("EndGameUI", &GameManager::EndGameUI)
      .field("EndGame_Buttons", &GameManager::EndGame_Buttons)
      .field("CongratulationsText", &GameManager::CongratulationsText)
      .field("UseDebug", &GameManager::UseDebug)
      .field("PlayFromSceneViewPosition", &GameManager::PlayFromSceneViewPosition)
      .field("ShowTestAds_InEditor", &GameManager::ShowTestAds_InEditor)
      .state("hasAlready_FinishedTheGame_Once", &GameManager::hasAlready_FinishedTheGame_Once)
      .state("InAppReviewPopupAlreadyShown", &GameManager::InAppReviewPopupAlreadyShown)
      .state("Admob_DelayInSecBeforeNextInterstitial", &GameManager::Admob_DelayInSecBeforeNextInterstitial)
      .state("Admob_DelayMinimumBetweenInterstitial", &GameManager::Admob_DelayMinimumBetweenInterstitial)
      .state("Admob_CanShowInterstitial_Pause", &GameManager::Admob_CanShowInterstitial_Pause)
      .op("ActivationButton", &GameManager::ActivationButton)
      .op("OnEnterTriggerEnd", &GameManager::OnEnterTriggerEnd)
      .op("DebugEndGame", &GameManager::DebugEndGame)
      .op("OnClickButton_EndGame_PlayAgain", &GameManager::OnClickButton_EndGame_PlayAgain)
      .op("OnClickButton_EndGame_QuitToMenu", &GameManager::OnClickButton_EndGame_QuitToMenu)
      .op("SetAdmob_CanShowInterstitial_Pause_ToTrue", &GameManager::SetAdmob_CanShowInterstitial_Pause_ToTrue);
}

void GameManager::Awake() {
  instance = sd::Ref<GameManager>(this, life());
  AudioSource = gameObject().GetComponentRef<sd::AudioSource>();
  GlobalVariablesManager::CurrentGameState = GameState::InGame;
  // Loaded at creation rather than at start: the spawn spots read the first flag when they
  // start, and every object of the scene is created before any starts.
  hasAlready_FinishedTheGame_Once = sd::SaveStore::Load("hasAlready_FinishedTheGame_Once", false);
  InAppReviewPopupAlreadyShown = sd::SaveStore::Load("InAppReviewPopupAlreadyShown", false);
}

void GameManager::Start() {
  Admob_CanShowInterstitial_Pause = true;
  InGameUI->SetActive(true);
  EndGameUI->SetActive(false);
  EndGame_Buttons->SetActive(false);
  StartSequence(StartGame());
}

// Called in pairs around a write to the player's transform, off before and on after, so the
// controller is not active while the position jumps.
void GameManager::SwitchPlayerController(bool enabled) {
  Player->GetComponentRef<sd::CharacterController>()->setEnabled(enabled);
}

// Both branches wait two seconds, so the pause button, the interstitial timer and the landing
// audio come at about the same moment with or without UseDebug. Only the normal branch moves the
// player to SpawnStart and holds it still meanwhile.
sd::Sequence GameManager::StartGame() {
  co_await sd::WaitForFrame();
  FadeManager::instance->Start_FirstFadeToWhite();
  AudioManager::instance->PlayMusic_InGame();
  if (AudioManager::instance->Menu_Cave->isPlaying()) AudioManager::instance->Menu_Cave->Stop();
  PlayerManager::instance->SetPlayerMovement(false);

  if (!UseDebug) {
    SwitchPlayerController(false);
    Player->transform().SetPositionAndRotation(SpawnStart->position(), SpawnStart->rotation());
    SwitchPlayerController(true);
    co_await sd::WaitForSeconds(2);
  } else {
    if (PlayFromSceneViewPosition && sd::Application::isEditor()) {
      PlayerManager::instance->SetPlayerMovement(false);
      SwitchPlayerController(false);
      SwitchPlayerController(true);
    }
    PlayerManager::instance->SetPlayerMovement(true);
    co_await sd::WaitForFrame();
    co_await sd::WaitForSeconds(2);
  }

  PlayerManager::instance->SetPlayerMovement(true);
  PauseManager::instance->SetButtonPauseIsShowing(true);
  // Started rather than awaited: the loop has no end, so awaiting it would keep the landing audio
  // from being enabled. Its timer begins here, not when the scene loads.
  StartSequence(ShowInterstitial());
  co_await sd::WaitForSeconds(3);
  PlayerMovement::instance->EnableCanPlayLandingAudio();
}

// With the default delays of 100 and 20, the pause flag turns true once Timer passes 20; at 100 a
// ready ad turns it false and is shown. Timer then restarts, so the flag stays false for some 20
// seconds unless the public setter raises it sooner. If no ad is ready, the flag is left alone and
// the next try comes a full cycle later.
sd::Sequence GameManager::ShowInterstitial() {
  float Timer = 0;
  bool EventOnce_Admob_CanShowInterstitial_Pause = false;
  for (;;) {
    // The cycle's end is tested before this frame's time is counted, the 20-s mark after.
    if (Timer >= Admob_DelayInSecBeforeNextInterstitial) {
      EventOnce_Admob_CanShowInterstitial_Pause = false;
      sd::AdsKit& ads = engine().module<sd::Services>().ads();
      if (ads.IsInterstitialReady()) {
        Admob_CanShowInterstitial_Pause = false;
        ads.ShowInterstitial();
      }
      Timer = 0;
    }
    Timer += sd::Time::deltaTime();
    if (Timer > Admob_DelayMinimumBetweenInterstitial && !EventOnce_Admob_CanShowInterstitial_Pause) {
      Admob_CanShowInterstitial_Pause = true;
      EventOnce_Admob_CanShowInterstitial_Pause = true;
    }
    // Gives control back until the next frame; without it the loop would spin forever inside one
    // frame.
    co_await sd::WaitForFrame();
  }
}

void GameManager::ActivationButton(Button_Color ActivatedButtonColor) {
  AudioSource_DoorsEnd->Play();
  switch (ActivatedButtonColor) {
    case Button_Color::Red: return Door_Red->OpenDoor();
    case Button_Color::Yellow: return Door_Yellow->OpenDoor();
    case Button_Color::Green: return Door_Green->OpenDoor();
    case Button_Color::Blue: return Door_Blue->OpenDoor();
    case Button_Color::Purple: return Door_Purple->OpenDoor();
    case Button_Color::White: return Door_White->OpenDoor();
  }
  // Reached only by a value outside the six cases, since each of them returns; the door sound has
  // started by then.
  throw sd::ArgumentOutOfRangeError("ActivatedButtonColor", static_cast<long long>(ActivatedButtonColor));
}

// The controller and the look are both on afterwards, whatever they were before, so a caller that
// wants them off must switch them off again.
void GameManager::TeleportPlayerToPositionAndRotation(sd::Vec3 SpawnPosition, sd::Quat SpawnRotation) {
  SwitchPlayerController(false);
  MouseLook::instance->SetPlayerHeadMovement(false);
  Player->transform().setPosition(SpawnPosition);
  Player->transform().setRotation(SpawnRotation);
  // Re-reads the look angles from the new rotation.
  MouseLook::instance->SetPlayerHeadMovement(true);
  SwitchPlayerController(true);
}

void GameManager::TeleportPlayerToPositionAndRotation(sd::Vec3 SpawnPosition) {
  TeleportPlayerToPositionAndRotation(SpawnPosition, Player->transform().rotation());
}

void GameManager::OnEnterTriggerEnd() { StartSequence(EndGame()); }

void GameManager::DebugEndGame() { StartSequence(EndGame()); }

// Movement, look, the pause button and the in-game UI go at once, the end UI is switched on after
// 3 seconds, and the buttons follow after another 5, about 8 seconds in all.
sd::Sequence GameManager::EndGame() {
  PlayerManager::instance->SetPlayerMovement(false);
  MouseLook::instance->SetPlayerHeadMovement(false);
  PauseManager::instance->SetButtonPauseIsShowing(false);
  FadeManager::instance->FadeToBlack(2);
  AudioManager::instance->StopMusic_InGame(2);
  InGameUI->SetActive(false);
  // The field keeps its loaded value for the rest of this scene.
  sd::SaveStore::Save("hasAlready_FinishedTheGame_Once", true);
  co_await sd::WaitForSeconds(3);

  EndGameUI->SetActive(true);
  CongratulationsText->GetComponentRef<sd::TweenAnimation>()->Restart();
  // The end music stays where the volumetric source last put it.
  AudioSource_EndMusic->gameObject().GetComponentRef<sd::VolumetricAudioSource>()->setEnabled(false);
  co_await sd::WaitForFrame();

  FadeManager::instance->FadeToWhite(1);
  co_await sd::WaitForSeconds(5);

  // Started beside this sequence, not awaited, so a slow store answer does not hold back the end
  // buttons.
  if (!InAppReviewPopupAlreadyShown) StartSequence(ShowInAppReviewIfPossible());
  co_await sd::WaitForFrame();

  EndGame_Buttons->SetActive(true);
  CrossPromotionManager::instance->SetButtonMoreGames_EndGame_IsShowing(true);
}

// The awaited request ends the same way whether the store gave a prompt or an error, so the flag
// records a finished request, not a prompt seen. The field stops another request in this scene,
// the saved value in later ones.
sd::Sequence GameManager::ShowInAppReviewIfPossible() {
  sd::Log::Info("ShowInAppReviewIfPossible() START");
  co_await InAppReviewManager::instance->ShowPopup_InAppReview();
  sd::Log::Info("ShowInAppReviewIfPossible() END");
  InAppReviewPopupAlreadyShown = true;
  sd::SaveStore::Save("InAppReviewPopupAlreadyShown", true);
}

void GameManager::OnClickButton_EndGame_PlayAgain() {
  AudioSource->PlayOneShot(Click_Confirm);
  StartSequence(PlayAgain());
}

void GameManager::OnClickButton_EndGame_QuitToMenu() {
  AudioSource->PlayOneShot(Click_Confirm);
  StartSequence(QuitToMenu());
}

sd::Sequence GameManager::PlayAgain() { return LeaveEndScreen("Game"); }

sd::Sequence GameManager::QuitToMenu() { return LeaveEndScreen("Menu"); }

// The name is taken by value because the sequence reads it only after its wait; a reference to the
// caller's temporary string would be dangling by then.
sd::Sequence GameManager::LeaveEndScreen(std::string sceneName) {
  // Hidden first, so the buttons cannot be pressed again during the three seconds before the load.
  EndGame_Buttons->SetActive(false);
  CrossPromotionManager::instance->SetButtonMoreGames_EndGame_IsShowing(false);
  FadeManager::instance->FadeToBlack(3);
  // The tween ends with the source, so the pointer never outlives it.
  sd::AudioSource* music = AudioSource_EndMusic.get();
  // Goes from whatever volume the source has now to 0 in 3 seconds, the same span as the wait
  // below.
  sd::TweenFloat(
      music->life(), [music] { return music->volume(); }, [music](float v) { music->setVolume(v); }, 0.0f, 3.0f);
  co_await sd::WaitForSeconds(3);
  sd::SceneManager::LoadScene(sceneName);
}

bool GameManager::Get_isInEditor_And_CannotShowAds() const {
  // True only in the editor with ShowTestAds_InEditor off; outside the editor it is false whatever
  // that field says.
  return sd::Application::isEditor() && !ShowTestAds_InEditor;
}

SD_REGISTER_COMPONENT(GameManager)
