/*
 * Keeps the state of the kit's start and opens cards whose closing is traced by the callback
 * handed to them. Interstitial supply is read from the run's options on each call, so showing one
 * does not use it up.
 */
#include "engine/services/AdsKit.h"

#include "engine/services/FrameQueue.h"
#include "engine/services/ServiceCards.h"
#include "engine/services/ServiceOptions.h"

namespace sd {

void AdsKit::Initialize() {
  Trace("Initialize");
  // A repeated call is traced but starts no second countdown, whether the first is pending or
  // finished.
  if (initialized_ || initialising_) return;
  const std::optional<int> frames = ctx_.options.adsInitFrames;
  if (!frames) return;  // this run's kit never finishes
  initialising_ = true;
  auto finish = [this] {
    initialising_ = false;
    initialized_ = true;
    Trace("Initialized");
  };
  // Zero has to bypass the queue, which would raise it to one frame. With 3, a call in frame 10
  // makes the kit initialised at the start of frame 13.
  if (*frames == 0)
    finish();
  else
    ctx_.queue.After(*frames, finish);
}

bool AdsKit::IsInitialized() {
  Trace("IsInitialized", {{"result", initialized_}});
  return initialized_;
}

void AdsKit::ShowBanner(BannerPosition position, BannerSize size) {
  Trace("ShowBanner", {{"position", EnumName(position)}, {"size", EnumName(size)}});
  banner_ = Banner{position, size};
}

bool AdsKit::IsInterstitialReady() {
  const bool ready = ctx_.options.interstitial == InterstitialSupply::Ready;
  Trace("IsInterstitialReady", {{"result", ready}});
  return ready;
}

void AdsKit::ShowInterstitial() {
  const bool ready = ctx_.options.interstitial == InterstitialSupply::Ready;
  Trace("ShowInterstitial", {{"shown", ready}});
  if (!ready) return;
  ctx_.cards.Open(ServiceCard::Interstitial, ctx_.options.adsCardFrames, [this] { Trace("InterstitialClosed"); });
}

void AdsKit::ShowConsentPopup(std::function<void()> onClosed) {
  Trace("ShowConsentPopup");
  ctx_.cards.Open(ServiceCard::ConsentPopup, ctx_.options.adsCardFrames, [this, onClosed = std::move(onClosed)] {
    // Traced first, so the closing precedes any event the callback causes.
    Trace("ConsentPopupClosed");
    if (onClosed) onClosed();
  });
}

void AdsKit::ShowDebugWindow() {
  Trace("ShowDebugWindow");
  ctx_.cards.Open(ServiceCard::DebugWindow, ctx_.options.adsCardFrames, [this] { Trace("DebugWindowClosed"); });
}

}  // namespace sd
