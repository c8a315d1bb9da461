/*
 * Keeps four player settings, quality, volume, look sensitivity and language, applies each change
 * at once and stores it only on OK. Start works out the limits and a default quality, then loads
 * the saved values. OpenOptionsMenu copies the current values into the Previous_ members; closing
 * compares against those copies, and the popup's answers either save the changes or undo them.
 * Arrow buttons step an index and leave UpdateQuality or UpdateLanguage to wrap and apply it,
 * while slider values go out through their change handlers.
 */
#include "game/Scripts/Managers/OptionsManager.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/save/SaveStore.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/GDPR_Analytics_Admob_Manager.h"
#include "game/Scripts/Managers/PauseManager.h"
#include "game/Scripts/Player/MouseLook.h"

void OptionsManager::Reflect(sd::TypeBuilder<OptionsManager>& t) {
  t.field("CanvasOptions", &OptionsManager::CanvasOptions)
      .field("MainMenu", &OptionsManager::MainMenu)
      .field("CreditsMenu", &OptionsManager::CreditsMenu)
      .field("Window", &OptionsManager::Window)
      .field("PopupApplyChanges", &OptionsManager::PopupApplyChanges)
      .field("CanvasGroup_WindowOptions", &OptionsManager::CanvasGroup_WindowOptions)
      .state("Previous_QualityIndex", &OptionsManager::Previous_QualityIndex)
      .state("Current_QualityLevelIndex", &OptionsManager::Current_QualityLevelIndex)
      .state("MaxQualityLevelIndex", &OptionsManager::MaxQualityLevelIndex)
      .field("Graphics_CurrentText", &OptionsManager::Graphics_CurrentText)
      .state("DefaultQualityLevel", &OptionsManager::DefaultQualityLevel)
      .field("Slider_Sensitivity", &OptionsManager::Slider_Sensitivity)
      .field("Slider_Volume", &OptionsManager::Slider_Volume)
      .state("Previous_OptionsSensitivity_Multiplier", &OptionsManager::Previous_OptionsSensitivity_Multiplier)
      .state("Previous_MasterVolume", &OptionsManager::Previous_MasterVolume)
      .state("Current_OptionsSensitivity_Multiplier", &OptionsManager::Current_OptionsSensitivity_Multiplier)
      .state("Current_MasterVolume", &OptionsManager::Current_MasterVolume)
      .field("AudioMixer", &OptionsManager::AudioMixer)
      .state("Current_LanguageIndex", &OptionsManager::Current_LanguageIndex)
      .state("Previous_LanguageIndex", &OptionsManager::Previous_LanguageIndex)
      .state("CurrentLanguage", &OptionsManager::CurrentLanguage)
      .state("MaxAvailableLanguages", &OptionsManager::MaxAvailableLanguages)
      .op("OpenOptionsMenu", &OptionsManager::OpenOptionsMenu)
      .op("OnClick_Button_Menu_OK", &OptionsManager::OnClick_Button_Menu_OK)
      .op("OnClick_Button_Menu_Close", &OptionsManager::OnClick_Button_Menu_Close)
      .op("OnClick_Button_ApplyChanges_Yes", &OptionsManager::OnClick_Button_ApplyChanges_Yes)
      .op("OnClick_Button_ApplyChanges_No", &OptionsManager::OnClick_Button_ApplyChanges_No)
      .op("OnClick_Button_Credits", &OptionsManager::OnClick_Button_Credits)
      .op("OnClick_Button_Back_Credits", &OptionsManager::OnClick_Button_Back_Credits)
      .op("OnClick_Button_Graphics_FlecheDroite", &OptionsManager::OnClick_Button_Graphics_FlecheDroite)
      .op("OnClick_Button_Graphics_FlecheGauche", &OptionsManager::OnClick_Button_Graphics_FlecheGauche)
      .op("OnClick_Button_Language_FlecheDroite", &OptionsManager::OnClick_Button_Language_FlecheDroite)
      .op("OnClick_Button_Language_FlecheGauche", &OptionsManager::OnClick_Button_Language_FlecheGauche)
      .op("OnSliderValueChanged_CameraSensitivity", &OptionsManager::OnSliderValueChanged_CameraSensitivity)
      .op("OnSliderValueChanged_Volume", &OptionsManager::OnSliderValueChanged_Volume)
      .op("OnClick_Button_ConsentAdmob", &OptionsManager::OnClick_Button_ConsentAdmob)
      .op("Event_OnFinishGDPR", &OptionsManager::Event_OnFinishGDPR);
}

void OptionsManager::Awake() { instance = sd::Ref<OptionsManager>(this, life()); }

// The order matters: LoadPlayerData runs UpdateQuality and UpdateLanguage, which wrap against the
// two maximums, and the default quality is worked out from one of them. MaxAvailableLanguages is a
// count, 6 with the present enum, while MaxQualityLevelIndex is a last index, so three levels give
// 2.
void OptionsManager::Start() {
  CanvasOptions->SetActive(false);
  MainMenu->SetActive(true);
  CanvasGroup_WindowOptions->alpha = 1;
  CreditsMenu->SetActive(false);
  PopupApplyChanges->SetActive(false);
  MaxAvailableLanguages = static_cast<int>(sd::EnumNames<Languages>::Values().size());
  MaxQualityLevelIndex = sd::QualitySettings::count() - 1;
  ChooseDefaultQualityLevel();
  LoadPlayerData();
}

// Picks a level by the device's memory. With three quality levels, 6000 MB gives index 2, 4000
// gives 1 and 2000 gives 0. The result counts only while no QualityLevelIndex is saved.
void OptionsManager::ChooseDefaultQualityLevel() {
  if (sd::Device::memoryMb() >= 5100) {
    DefaultQualityLevel = MaxQualityLevelIndex;
    sd::Log::Info("OptionsManager : Memory is >= 5000 ! setting to DefaultLevel to HIGHEST QUALITY");
  } else if (sd::Device::memoryMb() >= 3100) {
    DefaultQualityLevel = MaxQualityLevelIndex - 1;
    sd::Log::Info("OptionsManager : Memory is >3000 and < 5000 ! setting to DefaultLevel to Balanced");
  } else {
    DefaultQualityLevel = MaxQualityLevelIndex - 2;
    sd::Log::Info("OptionsManager : Memory is <3000 ! setting to DefaultLevel to Best Performance");
  }
}

void OptionsManager::LoadPlayerData() {
  Current_QualityLevelIndex = sd::SaveStore::Load("QualityLevelIndex", DefaultQualityLevel);
  UpdateQuality();
  // Volume and sensitivity reach the mixer and the look through the sliders' events, which
  // stay quiet when the loaded value is the one the slider already has.
  Current_MasterVolume = sd::SaveStore::Load("MasterVolume", 0.0f);
  Slider_Volume->setValue(Current_MasterVolume);
  Current_OptionsSensitivity_Multiplier = sd::SaveStore::Load("OptionsSensitivity_Multiplier", 1.0f);
  Slider_Sensitivity->setValue(Current_OptionsSensitivity_Multiplier);
  // The device's language is used only while none is saved, and SavePlayerData is what saves one,
  // so until the first OK each start follows the device again.
  const Languages language =
      sd::SaveStore::HasKey("Language") ? sd::SaveStore::Load("Language", Languages::English) : DeviceLanguageOrEnglish();
  CurrentLanguage = language;
  Current_LanguageIndex = static_cast<int>(language);
  UpdateLanguage();
}

// A language must pass two tests: the localization has to know its name, and the name has to be
// one of the Languages values. One that the localization knows but the enum lacks also ends as
// English, through value_or.
Languages OptionsManager::DeviceLanguageOrEnglish() {
  const std::string& device = sd::Device::language();
  if (!sd::Localization::HasLanguage(device)) {
    sd::Log::Info("OptionsManager : the localization has no language named " + device);
    return Languages::English;
  }
  return sd::EnumFromName<Languages>(device).value_or(Languages::English);
}

// Writes all four settings, changed or not. It is reached through the OK handler, which the
// popup's Yes calls too.
void OptionsManager::SavePlayerData() {
  sd::SaveStore::Save("QualityLevelIndex", Current_QualityLevelIndex);
  sd::SaveStore::Save("OptionsSensitivity_Multiplier", Current_OptionsSensitivity_Multiplier);
  sd::SaveStore::Save("MasterVolume", Current_MasterVolume);
  sd::SaveStore::Save("Language", CurrentLanguage);
}

// The copies taken here are what CheckIfAnythingChanged compares with and CancelChanges restores,
// so they must be taken before the player can alter a setting. The alpha is set back because the
// popup leaves it at 0.4.
void OptionsManager::OpenOptionsMenu() {
  CanvasOptions->SetActive(true);
  CanvasGroup_WindowOptions->alpha = 1;
  Previous_QualityIndex = Current_QualityLevelIndex;
  Previous_LanguageIndex = Current_LanguageIndex;
  Previous_OptionsSensitivity_Multiplier = Current_OptionsSensitivity_Multiplier;
  Previous_MasterVolume = Current_MasterVolume;
}

// A sensitivity moved from 1.0 to 1.005 counts as unchanged, one moved to 1.2 as changed. The
// indexes are compared exactly, and as they wrap, six presses of one language arrow end where they
// began and count as no change.
bool OptionsManager::CheckIfAnythingChanged() const {
  // Exactly 0.01 apart is no change: a slider nudged and put back need not ask.
  if (std::abs(Current_MasterVolume - Previous_MasterVolume) > 0.01f) return true;
  if (std::abs(Current_OptionsSensitivity_Multiplier - Previous_OptionsSensitivity_Multiplier) > 0.01f) return true;
  if (Current_QualityLevelIndex != Previous_QualityIndex) return true;
  return Current_LanguageIndex != Previous_LanguageIndex;
}

void OptionsManager::OnClick_Button_Menu_OK() {
  AudioManager::instance->Play_Click_Confirm();
  SavePlayerData();
  CloseOptionsMenu();
}

// With changes pending the menu stays open, dimmed behind the popup, and the Yes or No handler
// finishes the closing.
void OptionsManager::OnClick_Button_Menu_Close() {
  AudioManager::instance->Click_Select->Play();
  if (CheckIfAnythingChanged()) {
    PopupApplyChanges->SetActive(true);
    CanvasGroup_WindowOptions->alpha = 0.4f;
    return;
  }
  CloseOptionsMenu();
}

void OptionsManager::OnClick_Button_ApplyChanges_Yes() {
  PopupApplyChanges->SetActive(false);
  OnClick_Button_Menu_OK();
}

void OptionsManager::OnClick_Button_ApplyChanges_No() {
  PopupApplyChanges->SetActive(false);
  CancelChanges();
  AudioManager::instance->Click_Select->Play();
  CloseOptionsMenu();
}

void OptionsManager::CloseOptionsMenu() {
  CanvasOptions->SetActive(false);
  // Only a live game scene has a pause menu to return to.
  if (PauseManager::instance.alive()) PauseManager::instance->OpenPauseMenu();
}

// Puts back both the members and what they drive. The volume gets to the mixer through the
// slider's event, whereas the look is also told directly, so it gets the old multiplier even if
// the slider raises no event.
void OptionsManager::CancelChanges() {
  Current_MasterVolume = Previous_MasterVolume;
  Slider_Volume->setValue(Current_MasterVolume);
  Current_OptionsSensitivity_Multiplier = Previous_OptionsSensitivity_Multiplier;
  Slider_Sensitivity->setValue(Current_OptionsSensitivity_Multiplier);
  UpdateMouseLookOptionsSensitivityMultiplier();
  Current_QualityLevelIndex = Previous_QualityIndex;
  UpdateQuality();
  Current_LanguageIndex = Previous_LanguageIndex;
  UpdateLanguage();
}

void OptionsManager::OnClick_Button_Credits() {
  AudioManager::instance->Play_Click_Select();
  MainMenu->SetActive(false);
  CreditsMenu->SetActive(true);
}

void OptionsManager::OnClick_Button_Back_Credits() {
  AudioManager::instance->Play_Click_Select();
  CreditsMenu->SetActive(false);
  MainMenu->SetActive(true);
}

// The index may leave its range for a moment: with three levels, a step right from 2 gives 3,
// which UpdateQuality turns into 0, and a step left from 0 gives -1, which becomes 2.
void OptionsManager::OnClick_Button_Graphics_FlecheDroite() {
  AudioManager::instance->Play_Click_Select();
  ++Current_QualityLevelIndex;
  UpdateQuality();
}

void OptionsManager::OnClick_Button_Graphics_FlecheGauche() {
  AudioManager::instance->Play_Click_Select();
  --Current_QualityLevelIndex;
  UpdateQuality();
}

namespace {
// Below the first wraps to the last and past the last to the first; a stored index far
// out of range is brought back the same way rather than kept.
int Wrap(int index, int last) {
  if (index < 0) return last;
  if (index > last) return 0;
  return index;
}
}  // namespace

// Writes the wrapped index back, so the value later compared and saved is in range. A language
// change runs this too, so it must stay harmless when the index has not moved.
void OptionsManager::UpdateQuality() {
  Current_QualityLevelIndex = Wrap(Current_QualityLevelIndex, MaxQualityLevelIndex);
  sd::Application::SetTargetFrameRate(60);
  sd::QualitySettings::SetLevel(Current_QualityLevelIndex);
  static const char* const kTerms[] = {"Options_GRAPHICS_BEST_PERFORMANCE", "Options_GRAPHICS_BALANCED",
                                       "Options_GRAPHICS_BEST_QUALITY"};
  // The terms run from the lowest level to the highest, like the indexes. The test keeps the array
  // read in bounds; a fourth level would be applied but leave the label as it was.
  if (Current_QualityLevelIndex >= 0 && Current_QualityLevelIndex < 3)
    Graphics_CurrentText->text = sd::Localization::Translate(kTerms[Current_QualityLevelIndex]);
}

void OptionsManager::OnClick_Button_Language_FlecheDroite() {
  AudioManager::instance->Play_Click_Select();
  ++Current_LanguageIndex;
  UpdateLanguage();
}

void OptionsManager::OnClick_Button_Language_FlecheGauche() {
  AudioManager::instance->Play_Click_Select();
  --Current_LanguageIndex;
  UpdateLanguage();
}

// The cast holds because the Languages values run from 0 without a gap; a new language must take
// the next number, or a wrapped index could match no value.
void OptionsManager::UpdateLanguage() {
  Current_LanguageIndex = Wrap(Current_LanguageIndex, MaxAvailableLanguages - 1);
  SetLanguage(static_cast<Languages>(Current_LanguageIndex));
}

// The localization has to switch before UpdateQuality runs, or the label would be translated into
// the language being left.
void OptionsManager::SetLanguage(Languages LanguagesToSet) {
  CurrentLanguage = LanguagesToSet;
  sd::Localization::SetCurrentLanguage(sd::EnumName(LanguagesToSet));
  // The quality label follows the new language.
  UpdateQuality();
}

void OptionsManager::OnSliderValueChanged_CameraSensitivity() {
  Current_OptionsSensitivity_Multiplier = Slider_Sensitivity->value();
  UpdateMouseLookOptionsSensitivityMultiplier();
}

void OptionsManager::UpdateMouseLookOptionsSensitivityMultiplier() {
  // The menu has no look; the next game loads the saved value itself.
  if (MouseLook::instance.alive()) MouseLook::instance->SetOptionsSensitivity_Multiplier(Current_OptionsSensitivity_Multiplier);
}

// The slider's value goes to the mixer unconverted, so the slider's range has to be in the
// parameter's own units.
void OptionsManager::OnSliderValueChanged_Volume() {
  Current_MasterVolume = Slider_Volume->value();
  AudioMixer->SetFloat("MasterVolume", Current_MasterVolume);
}

void OptionsManager::OnClick_Button_ConsentAdmob() {
  AudioManager::instance->Play_Click_Select();
  // A run started at the menu or the game has no consent manager to bring the window back.
  if (!GDPR_Analytics_Admob_Manager::instance.alive()) return;
  // Stays hidden until Event_OnFinishGDPR shows it again.
  Window->SetActive(false);
  GDPR_Analytics_Admob_Manager::instance->OpenGDPR_FromOptions(CurrentLanguage);
}

void OptionsManager::Event_OnFinishGDPR() { Window->SetActive(true); }

SD_REGISTER_COMPONENT(OptionsManager)
