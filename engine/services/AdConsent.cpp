/*
 * Serves consent requests from the run's options, answering through the frame queue or a closing
 * card, so no callback runs inside the request. The status starts from the options and changes
 * only when a consent form closes; an update leaves it alone. Queued work holds a pointer to this
 * object, which has to outlive it.
 */
#include "engine/services/AdConsent.h"

#include "engine/services/FrameQueue.h"
#include "engine/services/ServiceCards.h"
#include "engine/services/ServiceOptions.h"

namespace sd {

AdConsent::AdConsent(const ServiceContext& context) : ctx_(context), status_(context.options.consentStatus) {}

void AdConsent::Answer(std::string_view call, const ConsentCallback& onDone, const std::optional<ConsentError>& error) const {
  Trace(call, {{"error", error ? TraceJson(error->message) : TraceJson(nullptr)}});
  if (onDone) onDone(error);
}

void AdConsent::RequestConsentInfoUpdate(ConsentCallback onDone) {
  Trace("RequestConsentInfoUpdate");
  std::optional<ConsentError> error;
  if (ctx_.options.consentFailure == ConsentFailure::Update)
    error = ConsentError{1, "consent information could not be updated (no answer from the consent server)"};
  ctx_.queue.After(ctx_.options.consentFrames,
                   [this, onDone = std::move(onDone), error] { Answer("ConsentInfoUpdated", onDone, error); });
}

void AdConsent::LoadAndShowConsentFormIfRequired(ConsentCallback onDone) {
  const int frames = ctx_.options.consentFrames;
  // Tested before the status, so this failure is answered even when no form is required.
  if (ctx_.options.consentFailure == ConsentFailure::Form) {
    Trace("LoadAndShowConsentFormIfRequired", {{"shown", false}});
    const ConsentError error{2, "the consent form could not be loaded"};
    ctx_.queue.After(frames, [this, onDone = std::move(onDone), error] { Answer("ConsentFormDone", onDone, error); });
    return;
  }
  const bool show = status_ == ConsentStatus::Required;
  Trace("LoadAndShowConsentFormIfRequired", {{"shown", show}});
  if (!show) {
    ctx_.queue.After(frames, [this, onDone = std::move(onDone)] { Answer("ConsentFormDone", onDone, std::nullopt); });
    return;
  }
  // With consentFrames 0 the card waits for the player, while the queued answers above still come
  // on the next frame.
  ctx_.cards.Open(ServiceCard::ConsentForm, frames, [this, onDone = std::move(onDone)] {
    // Set before the answer, so a callback that reads the status already sees Obtained.
    status_ = ConsentStatus::Obtained;
    Answer("ConsentFormDone", onDone, std::nullopt);
  });
}

ConsentStatus AdConsent::consentStatus() {
  Trace("ConsentStatus", {{"result", EnumName(status_)}});
  return status_;
}

}  // namespace sd
