#include "game/Scripts/Managers/GDPR_Analytics_Admob_Manager.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/save/SaveStore.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Managers/AnalyticsManager.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/FadeManager.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"
#include "game/Scripts/Managers/OptionsManager.h"

void GDPR_Analytics_Admob_Manager::Reflect(sd::TypeBuilder<GDPR_Analytics_Admob_Manager>& t) {
  t.field("Loading", &GDPR_Analytics_Admob_Manager::Loading)
      .field("PrivacyPolicyURL", &GDPR_Analytics_Admob_Manager::PrivacyPolicyURL)
      .field("Canvas_GDPR_Analytics_Window", &GDPR_Analytics_Admob_Manager::Canvas_GDPR_Analytics_Window)
      .field("Canvas_StartScreen", &GDPR_Analytics_Admob_Manager::Canvas_StartScreen)
      .state("GDPR_Analytics_Window_Animator", &GDPR_Analytics_Admob_Manager::GDPR_Analytics_Window_Animator)
      .op("OnClick_Button_AGREE", &GDPR_Analytics_Admob_Manager::OnClick_Button_AGREE)
      .op("OnClick_Button_REFUSE", &GDPR_Analytics_Admob_Manager::OnClick_Button_REFUSE)
      .op("OpenPrivacyURL", &GDPR_Analytics_Admob_Manager::OpenPrivacyURL)
      .op("OpenGDPR_FromOptions", &GDPR_Analytics_Admob_Manager::OpenGDPR_FromOptions);
}

void GDPR_Analytics_Admob_Manager::Awake() {
  if (!instance.alive()) {
    instance = sd::Ref<GDPR_Analytics_Admob_Manager>(this, life());
    sd::DontDestroyOnLoad(gameObject());
  } else {
    sd::Destroy(gameObject());
  }
  GDPR_Analytics_Window_Animator = Canvas_GDPR_Analytics_Window->gameObject().GetComponentRef<sd::Animator>();
  if (sd::SceneManager::ActiveSceneName() == "StartScreen") GlobalVariablesManager::CurrentGameState = GameState::StartScreen;
}

void GDPR_Analytics_Admob_Manager::Start() {
  Canvas_GDPR_Analytics_Window->setEnabled(false);
  Canvas_StartScreen->setEnabled(false);
  Loading->SetActive(false);

  const GameState state = GlobalVariablesManager::CurrentGameState;
  if (state == GameState::Menu || state == GameState::InGame) {
    StartSequence(InitializeAdmobOrShowPopup());
    return;
  }

  Canvas_StartScreen->setEnabled(true);
  // Black from the first frame; only the dialog's path fades in here, the others stay
  // black until the menu fades itself in.
  FadeManager::instance->FadeToBlack(0);
  sd::Application::SetTargetFrameRate(60);

  if (sd::SaveStore::Load("hasSeenAnalyticsGDPR", false) || !AnalyticsManager::instance->isAnalyticsEnabled) {
    StartSequence(InitializeAdmobOrShowPopup());
    return;
  }

  const std::string& deviceLanguage = sd::Device::language();
  const std::optional<Languages> language = sd::EnumFromName<Languages>(deviceLanguage);
  if (sd::Localization::HasLanguage(deviceLanguage) && language) {
    sd::Localization::SetCurrentLanguage(deviceLanguage);
    if (CheckIfShouldShowGDPRAnalytics(*language))
      ShowDialogAtStart();
    else
      StartSequence(InitializeAdmobOrShowPopup());
    return;
  }
  // A language the game cannot offer: English, and the dialog without the language test.
  sd::Localization::SetCurrentLanguage(sd::EnumName(Languages::English));
  ShowDialogAtStart();
}

void GDPR_Analytics_Admob_Manager::ShowDialogAtStart() {
  FadeManager::instance->Start_FirstFadeToWhite();
  StartSequence(Show_GDPRDialog_Analytics(1));
}

bool GDPR_Analytics_Admob_Manager::CheckIfShouldShowGDPRAnalytics(Languages _CurrentLanguage) {
  // English, Portuguese, Hindi and Indonesian; any other value, negative ones included, never.
  return AnalyticsManager::instance.alive() && AnalyticsManager::instance->isAnalyticsEnabled &&
         static_cast<unsigned>(_CurrentLanguage) < 4;
}

sd::Sequence GDPR_Analytics_Admob_Manager::Show_GDPRDialog_Analytics(float Delay) {
  co_await sd::WaitForRealSeconds(Delay);
  Canvas_GDPR_Analytics_Window->setEnabled(true);
  GDPR_Analytics_Window_Animator->SetTrigger("Appear");
  if (GlobalVariablesManager::CurrentGameState == GameState::InGame) Canvas_StartScreen->setEnabled(false);
  co_await sd::WaitForRealSeconds(0.1);
  AudioManager::instance->PopupShow->Play();
}

void GDPR_Analytics_Admob_Manager::OnClick_Button_AGREE() {
  if (IsDialogClosing()) return;
  AudioManager::instance->Click_Select->Play();
  AnalyticsManager::instance->UserConsentWasGiven_StartDataCollection();
  _closingDialog = StartSequence(OnCloseDialog_Analytics());
}

void GDPR_Analytics_Admob_Manager::OnClick_Button_REFUSE() {
  if (IsDialogClosing()) return;
  AudioManager::instance->Click_Select->Play();
  // Collection can only have been started in this run, and a refusal stops it only in a game.
  if (GlobalVariablesManager::CurrentGameState == GameState::InGame)
    AnalyticsManager::instance->UserOptOut_StopDataCollection();
  _closingDialog = StartSequence(OnCloseDialog_Analytics());
}

sd::Sequence GDPR_Analytics_Admob_Manager::OnCloseDialog_Analytics() {
  GDPR_Analytics_Window_Animator->SetTrigger(Disappear);
  co_await sd::WaitForRealSeconds(0.3);
  // Only the fact that the dialog was answered is kept, never the answer.
  sd::SaveStore::Save("hasSeenAnalyticsGDPR", true);
  Canvas_GDPR_Analytics_Window->setEnabled(false);
  StartSequence(InitializeAdmobOrShowPopup());
}

void GDPR_Analytics_Admob_Manager::OpenPrivacyURL() {
  AudioManager::instance->Click_Select->Play();
  sd::PunchScale(PrivacyPolicyURL->transform(), {0.1f, 0.1f, 0.1f}, 0.1f, 10, 1);
  StartSequence(DelayedOpenPrivacyURL());
}

sd::Sequence GDPR_Analytics_Admob_Manager::DelayedOpenPrivacyURL() {
  co_await sd::WaitForRealSeconds(0.1);
  PrivacyPolicyURL->transform().setLocalScale({1, 1, 1});
  // The address is the analytics client's; the game keeps none of its own.
  sd::Device::OpenUrl(engine().module<sd::Services>().analytics().PrivacyUrl());
}

void GDPR_Analytics_Admob_Manager::OpenGDPR_FromOptions(Languages CurrentLanguageSetInOptions) {
  // The saved flag is not read: from the options the dialog comes on every press that qualifies.
  if (CheckIfShouldShowGDPRAnalytics(CurrentLanguageSetInOptions))
    StartSequence(Show_GDPRDialog_Analytics(0));
  else
    StartSequence(InitializeAdmobOrShowPopup());
}

// The ad network's consent and the ads start.

sd::Sequence GDPR_Analytics_Admob_Manager::InitializeAdmobOrShowPopup() {
  if (GlobalVariablesManager::CurrentGameState == GameState::StartScreen) {
    co_await InitializeAdsAndLoadMenu();
    co_return;
  }
  if (sd::Application::isMobilePlatform()) {
    // The popup's closing does the rest; the kept manager outlives any popup, but a removed
    // copy must not be called back.
    sd::Ref<GDPR_Analytics_Admob_Manager> self(this, life());
    engine().module<sd::Services>().ads().ShowConsentPopup([self] {
      if (self.alive()) self->OnCloseConsentPopupAdmob_InGameOptions();
    });
    co_return;
  }
  StartSequence(DelayedReturnToOptions());
}

namespace {

// Whether the wait is over: the condition holds, or real time has reached the limit. Built
// here rather than inside co_await because of g++ 12's double destruction of such lambdas.
sd::WaitUntil WaitForOrUntil(std::shared_ptr<const bool> done, double deadline) {
  return sd::WaitUntil([done, deadline] { return *done || sd::Time::realtimeSinceStartup() >= deadline; });
}

}  // namespace

sd::Sequence GDPR_Analytics_Admob_Manager::InitializeAdsAndLoadMenu() {
  Loading->SetActive(true);
  co_await CheckConsentForMediation();

  sd::AdsKit& ads = engine().module<sd::Services>().ads();
  if (!ads.IsInitialized()) ads.Initialize();
  // A kit that never gets ready must not keep the player on the loading indicator.
  const double deadline = sd::Time::realtimeSinceStartup() + ServiceWaitLimit;
  bool initialized = ads.IsInitialized();
  co_await sd::WaitForFrame();
  while (!initialized) {
    if (sd::Time::realtimeSinceStartup() >= deadline) {
      sd::Log::Warning("The ads kit did not report itself initialised within 10 s; loading the menu without ads",
                       &gameObject());
      break;
    }
    initialized = ads.IsInitialized();
    co_await sd::WaitForFrame();
  }
  // One frame after the first true reading, so that the menu's start finds the kit ready.
  Loading->SetActive(false);
  LoadMenuFast_NoFade();
}

sd::Sequence GDPR_Analytics_Admob_Manager::CheckConsentForMediation() {
  // Each run has its own flags; `abandoned` turns away an answer that comes after the limit.
  auto done = std::make_shared<bool>(false);
  auto abandoned = std::make_shared<bool>(false);

  // The services live as long as the engine, longer than any answer they owe.
  sd::Services* services = &engine().module<sd::Services>();
  services->consent().RequestConsentInfoUpdate([services, done, abandoned](const std::optional<sd::ConsentError>& error) {
    if (*abandoned) return;
    if (error) {
      sd::Log::Error("CheckConsentForMediation() update error " + std::to_string(error->code) + ": " + error->message);
      *done = true;
      return;
    }
    services->consent().LoadAndShowConsentFormIfRequired(
        [services, done, abandoned](const std::optional<sd::ConsentError>& formError) {
          if (*abandoned) return;
          if (formError)
            sd::Log::Error("CheckConsentForMediation() form error " + std::to_string(formError->code) + ": " +
                           formError->message);
          const bool consent = services->consent().consentStatus() == sd::ConsentStatus::Obtained;
          sd::Log::Info(std::string("CheckConsentForMediation() consent = ") + (consent ? "True" : "False"));
          sd::MediationConsent& mediation = services->mediation();
          mediation.SetConsentMetaData("gdpr.consent", consent);
          mediation.SetConsentMetaData("privacy.consent", consent);
          *done = true;
        });
  });
  if (*done) co_return;

  co_await WaitForOrUntil(done, sd::Time::realtimeSinceStartup() + ServiceWaitLimit);
  if (*done) co_return;
  // Goes on as after an update error: no consent flags in this run.
  *abandoned = true;
  sd::Log::Error("CheckConsentForMediation() no answer from the consent interface within 10 s", &gameObject());
}

void GDPR_Analytics_Admob_Manager::OnCloseConsentPopupAdmob_InGameOptions() {
  AudioManager::instance->Click_Select->Play();
  // The options come back without waiting for the check.
  StartSequence(CheckConsentForMediation());
  StartSequence(DelayedReturnToOptions());
}

sd::Sequence GDPR_Analytics_Admob_Manager::DelayedReturnToOptions() {
  co_await sd::WaitForFrame();
  // A scene without options has nothing to bring back.
  if (OptionsManager::instance.alive()) OptionsManager::instance->Event_OnFinishGDPR();
}

void GDPR_Analytics_Admob_Manager::LoadMenuFast_NoFade() {
  Canvas_StartScreen->setEnabled(false);
  // No fade: the menu fades itself in.
  sd::SceneManager::LoadScene("Menu");
}

SD_REGISTER_COMPONENT(GDPR_Analytics_Admob_Manager)
