#pragma once
// How the stand-ins for the outside services behave in a run: when they answer and
// when they fail. Set from the command line or directly by tests.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"
#include "engine/services/ConsentStatus.h"

namespace sd {

enum class InterstitialSupply { Ready, NotReady };
// Which step of the consent interface answers with an error.
enum class ConsentFailure { None, Update, Form };
// Which step of the store review answers with an error.
enum class ReviewFailure { None, Request, Launch };

inline constexpr std::string_view kDefaultPrivacyUrl = "https://example.com/sixdoors/privacy";

struct ServiceOptions {
  // Frames from the ads kit's initialise to its initialised test turning true; 0 is at
  // once, nothing is never.
  std::optional<int> adsInitFrames = 1;
  InterstitialSupply interstitial = InterstitialSupply::Ready;
  // Frames an interstitial, the kit's consent popup or its debug window stays open before
  // closing by itself; 0 keeps it until the player closes it.
  int adsCardFrames = 1;

  // The status the consent interface reports; its form, when shown, makes it obtained.
  ConsentStatus consentStatus = ConsentStatus::NotRequired;
  // Frames the consent interface takes to answer an update and to close its form.
  int consentFrames = 1;
  ConsentFailure consentFailure = ConsentFailure::None;

  // Frames the services' start takes to complete.
  int analyticsStartFrames = 1;
  std::string privacyUrl{kDefaultPrivacyUrl};

  // Frames the store takes to answer a review request and to close its rating prompt.
  int reviewFrames = 1;
  ReviewFailure reviewFailure = ReviewFailure::None;
};

// "a, b or c": the names an enumeration accepts, for error messages and help.
template <class E>
std::string EnumNameList() {
  const auto& values = EnumNames<E>::Values();
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += i + 1 == values.size() ? " or " : ", ";
    out += values[i].second;
  }
  return out;
}

// An empty string when the address is a plain http(s) address; otherwise what is wrong.
// The address is later handed to the browser, so nothing but a printable URL passes.
std::string CheckPrivacyUrl(std::string_view url);

}  // namespace sd

SD_ENUM_NAMES(sd::InterstitialSupply, {0, "ready"}, {1, "not-ready"})
SD_ENUM_NAMES(sd::ConsentFailure, {0, "none"}, {1, "update"}, {2, "form"})
SD_ENUM_NAMES(sd::ReviewFailure, {0, "none"}, {1, "request"}, {2, "launch"})
