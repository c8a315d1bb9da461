/*
 * Covers the screen with one image and changes its alpha over time. Each fade sets the starting
 * colour, shows the overlay and then moves the alpha to 1 or 0. The fades that clear the screen
 * hide the overlay at the end, while the fade to black leaves it shown until a later one clears
 * it.
 */
#include "game/Scripts/Managers/FadeManager.h"

#include "engine/core/Engine.h"

void FadeManager::Reflect(sd::TypeBuilder<FadeManager>& t) {
  t.field("FadeNoir", &FadeManager::FadeNoir)
      .state("FadeNoirImage", &FadeManager::FadeNoirImage)
      .op("FadeToBlack", &FadeManager::FadeToBlack)
      .op("FadeToWhite", &FadeManager::FadeToWhite)
      .op("Start_FirstFadeToWhite", &FadeManager::Start_FirstFadeToWhite);
}

void FadeManager::Awake() {
  if (!instance.alive()) {
    instance = sd::Ref<FadeManager>(this, life());
    sd::DontDestroyOnLoad(gameObject());
  } else {
    sd::Destroy(gameObject());
  }
  FadeNoirImage = FadeNoir->GetComponentRef<sd::Image>();
}

void FadeManager::ShowOverlay(sd::Color color) {
  // The colour is set before the object is shown, so the overlay cannot appear with the alpha left
  // by the last fade.
  FadeNoirImage->color = color;
  FadeNoir->SetActive(true);
}

// The returned tween runs on game time unless the caller adds SetUnscaledTime, which lets a fade
// go on while game time is stopped.
sd::Tween FadeManager::FadeAlphaTo(float alpha, float duration) {
  sd::Image* image = FadeNoirImage.get();
  return sd::TweenFloat(image->life(), [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, alpha,
                        duration)
      .SetLink(*this);
}

void FadeManager::FadeToBlack(float FadeDuration) {
  ShowOverlay({0, 0, 0, 0});
  // Never switched off again: from the first fade to black on, a shown overlay blocks touches.
  FadeNoirImage->raycastTarget = true;
  FadeAlphaTo(1, FadeDuration).SetUnscaledTime();
}

void FadeManager::FadeToWhite(float FadeDuration) { StartSequence(FadeToWhiteSteps(FadeDuration)); }

sd::Sequence FadeManager::FadeToWhiteSteps(float FadeDuration) {
  ShowOverlay({0, 0, 0, 1});
  // A wait of zero still gives up the current frame, so the alpha starts to fall only after the
  // overlay is up in full black.
  co_await sd::WaitForRealSeconds(0);
  FadeAlphaTo(0, FadeDuration).SetUnscaledTime().OnComplete([this] { FadeNoir->SetActive(false); });
}

void FadeManager::Start_FirstFadeToWhite() { StartSequence(FirstFadeToWhite()); }

sd::Sequence FadeManager::FirstFadeToWhite() {
  ShowOverlay({0.01f, 0.01f, 0.01f, 1});
  co_await sd::WaitForRealSeconds(0.2);
  FadeAlphaTo(0, 1.2f);
  // The hide comes on real time, before the alpha change on game time has quite ended.
  co_await sd::WaitForRealSeconds(1.0);
  FadeNoir->SetActive(false);
}

SD_REGISTER_COMPONENT(FadeManager)
