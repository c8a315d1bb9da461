#pragma once
// The ad network's consent interface, a stand-in of our own: an update of the consent
// information and a form shown only when consent is required, each answered after the
// run's number of frames (or with an error when the run says so), and the consent
// status. Every call is a `service` trace event with service "consent".
#include <functional>
#include <optional>
#include <string>

#include "engine/services/ConsentStatus.h"
#include "engine/services/ServiceContext.h"

namespace sd {

struct ConsentError {
  int code = 0;
  std::string message;
};

// Gets the error, or none; runs on the game thread, on a frame after the request.
using ConsentCallback = std::function<void(const std::optional<ConsentError>&)>;

class AdConsent {
 public:
  explicit AdConsent(const ServiceContext& context);

  // Asks for the user's consent information, with the request's default settings.
  void RequestConsentInfoUpdate(ConsentCallback onDone);
  // Shows the consent form when consent is required; answering it obtains consent.
  // Otherwise answers with no error and shows nothing.
  void LoadAndShowConsentFormIfRequired(ConsentCallback onDone);
  ConsentStatus consentStatus();

 private:
  void Trace(std::string_view call, std::vector<TraceField> args = {}) const {
    ctx_.Trace("consent", call, std::move(args));
  }
  void Answer(std::string_view call, const ConsentCallback& onDone, const std::optional<ConsentError>& error) const;

  ServiceContext ctx_;
  ConsentStatus status_;
};

}  // namespace sd
