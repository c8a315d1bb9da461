#pragma once
// The ads mediation kit, a stand-in of our own: it initialises after the run's number of
// frames (or never), offers an interstitial when the run says one is ready, and shows
// banners, its consent popup and its debug window. Every call is a `service` trace event
// with service "ads".
#include <functional>
#include <optional>

#include "engine/core/FieldCodec.h"
#include "engine/services/ServiceContext.h"

namespace sd {

enum class BannerPosition { Top, Bottom };  // centred horizontally
enum class BannerSize { Standard, Adaptive };  // adaptive: as wide as the screen

struct Banner {
  BannerPosition position = BannerPosition::Top;
  BannerSize size = BannerSize::Standard;
};

class AdsKit {
 public:
  explicit AdsKit(const ServiceContext& context) : ctx_(context) {}

  // Starts the kit, with no completion callback: poll IsInitialized.
  void Initialize();
  bool IsInitialized();
  // Shows a banner, replacing the one shown before.
  void ShowBanner(BannerPosition position, BannerSize size);
  bool IsInterstitialReady();
  // A full-screen card; nothing happens when none is ready.
  void ShowInterstitial();
  // The kit's own consent popup; `onClosed` runs on the game thread when it closes.
  void ShowConsentPopup(std::function<void()> onClosed);
  void ShowDebugWindow();

  // What the desktop draws.
  const std::optional<Banner>& banner() const { return banner_; }

 private:
  void Trace(std::string_view call, std::vector<TraceField> args = {}) const { ctx_.Trace("ads", call, std::move(args)); }

  ServiceContext ctx_;
  bool initialising_ = false;
  bool initialized_ = false;
  std::optional<Banner> banner_;
};

}  // namespace sd

SD_ENUM_NAMES(sd::BannerPosition, {0, "top"}, {1, "bottom"})
SD_ENUM_NAMES(sd::BannerSize, {0, "standard"}, {1, "adaptive"})
