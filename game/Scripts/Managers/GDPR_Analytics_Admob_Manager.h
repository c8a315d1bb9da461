#pragma once
// The app's entry point on the start screen, kept for the whole run: it blackens the
// screen, asks once per device for consent to usage analytics with its own dialog, then
// checks the ad network's consent, starts the ads and loads the menu. The options of the
// menu and the game reach it again for the same dialog and the ads kit's consent popup.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/Managers/Languages.h"

class GDPR_Analytics_Admob_Manager : public sd::Component {
  SD_COMPONENT(GDPR_Analytics_Admob_Manager)

 public:
  // The first one created, kept across scene loads; read by the options' consent button.
  static inline sd::Ref<GDPR_Analytics_Admob_Manager> instance;

  // How long the start screen waits for the consent interface, and then for the ads kit,
  // before it goes on without them, in seconds of real time.
  static constexpr double ServiceWaitLimit = 10;

  // The start screen's loading indicator, shown while the consent check and the ads start run.
  sd::Ref<sd::GameObject> Loading;
  // The privacy-policy link inside the dialog.
  sd::Ref<sd::GameObject> PrivacyPolicyURL;
  // The analytics consent dialog and the start screen behind it, each shown by switching
  // the canvas component; their objects stay active.
  sd::Ref<sd::Canvas> Canvas_GDPR_Analytics_Window;
  sd::Ref<sd::Canvas> Canvas_StartScreen;

  void Awake() override;
  void Start() override;

  void OnClick_Button_AGREE();
  void OnClick_Button_REFUSE();
  void OpenPrivacyURL();
  // Shows the dialog after `Delay` seconds of real time; 0 waits for the next frame.
  sd::Sequence Show_GDPRDialog_Analytics(float Delay);
  void OpenGDPR_FromOptions(Languages CurrentLanguageSetInOptions);

 private:
  // The dialog is due for this language: analytics on and one of the first four languages.
  bool CheckIfShouldShowGDPRAnalytics(Languages _CurrentLanguage);
  // Shows the dialog at 1 s, after the fade-in has begun.
  void ShowDialogAtStart();
  sd::Sequence OnCloseDialog_Analytics();
  // A press while the dialog is closing is not a new answer.
  bool IsDialogClosing() const { return _closingDialog.running(); }
  sd::Sequence DelayedOpenPrivacyURL();

  // The ad network's consent, the ads start and the menu, or the options' return.
  sd::Sequence InitializeAdmobOrShowPopup();
  sd::Sequence InitializeAdsAndLoadMenu();
  sd::Sequence CheckConsentForMediation();
  void OnCloseConsentPopupAdmob_InGameOptions();
  sd::Sequence DelayedReturnToOptions();
  void LoadMenuFast_NoFade();

  static inline const int Disappear = sd::Animator::StringToHash("Disappear");

  sd::Ref<sd::Animator> GDPR_Analytics_Window_Animator;
  sd::SequenceHandle _closingDialog;
};
