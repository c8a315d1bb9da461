#pragma once
// The options window of the menu and of the game: graphics quality, master volume,
// language and camera sensitivity, in force at once while the window is open, kept on OK,
// and put back on a refused popup. Loads the saved settings when its object starts, with
// a default quality chosen from the device's memory.
#include "engine/audio/AudioMixer.h"
#include "engine/core/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Managers/Languages.h"

class OptionsManager : public sd::Component {
  SD_COMPONENT(OptionsManager)

 public:
  // The current scene's options; it outlives its scene as a dead reference.
  static inline sd::Ref<OptionsManager> instance;

  sd::Ref<sd::GameObject> CanvasOptions;
  sd::Ref<sd::GameObject> MainMenu;  // the settings page, as opposed to the credits
  sd::Ref<sd::GameObject> CreditsMenu;
  sd::Ref<sd::GameObject> Window;  // hidden while the consent flow runs
  sd::Ref<sd::GameObject> PopupApplyChanges;
  sd::Ref<sd::CanvasGroup> CanvasGroup_WindowOptions;
  sd::Ref<sd::Text> Graphics_CurrentText;
  sd::Ref<sd::Slider> Slider_Sensitivity;
  sd::Ref<sd::Slider> Slider_Volume;  // decibels, written unchanged to the mixer
  sd::Ref<sd::AudioMixer> AudioMixer;

  void Awake() override;
  void Start() override;

  // Shows the window and takes the snapshot that close and cancel compare against.
  void OpenOptionsMenu();
  void OnClick_Button_Menu_OK();
  void OnClick_Button_Menu_Close();
  void OnClick_Button_ApplyChanges_Yes();
  void OnClick_Button_ApplyChanges_No();
  void OnClick_Button_Credits();
  void OnClick_Button_Back_Credits();
  void OnClick_Button_Graphics_FlecheDroite();
  void OnClick_Button_Graphics_FlecheGauche();
  void OnClick_Button_Language_FlecheDroite();
  void OnClick_Button_Language_FlecheGauche();
  void OnSliderValueChanged_CameraSensitivity();
  void OnSliderValueChanged_Volume();
  // Hides the window and hands the options' language to the consent flow, which brings the
  // window back through Event_OnFinishGDPR.
  void OnClick_Button_ConsentAdmob();
  void Event_OnFinishGDPR();

 private:
  void ChooseDefaultQualityLevel();
  void LoadPlayerData();
  Languages DeviceLanguageOrEnglish();
  void SavePlayerData();
  void CloseOptionsMenu();
  bool CheckIfAnythingChanged() const;
  void CancelChanges();
  void UpdateQuality();
  void UpdateLanguage();
  void SetLanguage(Languages LanguagesToSet);
  void UpdateMouseLookOptionsSensitivityMultiplier();

  int Previous_QualityIndex = 0;
  int Current_QualityLevelIndex = 0;
  int MaxQualityLevelIndex = 0;
  int DefaultQualityLevel = 0;
  float Previous_OptionsSensitivity_Multiplier = 0;
  float Previous_MasterVolume = 0;
  float Current_OptionsSensitivity_Multiplier = 0;
  float Current_MasterVolume = 0;
  int Current_LanguageIndex = 0;
  int Previous_LanguageIndex = 0;
  Languages CurrentLanguage = Languages::English;
  int MaxAvailableLanguages = 0;
};
