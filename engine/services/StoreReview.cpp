/*
 * Answers the two review calls from the run's options: each traces the call and queues a callback,
 * which traces the outcome and then completes the operation. A request hands out a numbered info,
 * and a launch has to be given one. The queued callbacks hold `this`, so the StoreReview must
 * outlive them.
 */
#include "engine/services/StoreReview.h"

#include "engine/services/FrameQueue.h"
#include "engine/services/ServiceCards.h"
#include "engine/services/ServiceOptions.h"

namespace sd {

AsyncOperation<ReviewRequestResult> StoreReview::RequestReviewFlow() {
  Trace("RequestReviewFlow");
  ReviewRequestResult result;
  // The outcome is settled at the call, not when the answer arrives. A failed request uses up no
  // id and leaves info.id at 0, which LaunchReviewFlow refuses.
  if (ctx_.options.reviewFailure == ReviewFailure::Request)
    result.error = ReviewError::RequestFailed;
  else
    result.info.id = nextInfo_++;
  AsyncCompletion<ReviewRequestResult> completion;
  ctx_.queue.After(ctx_.options.reviewFrames, [this, completion, result]() mutable {
    Trace("ReviewFlowRequested", {{"error", EnumName(result.error)}, {"info", result.info.id}});
    completion.Complete(result);
  });
  return completion.operation();
}

AsyncOperation<ReviewError> StoreReview::LaunchReviewFlow(ReviewInfo info) {
  Trace("LaunchReviewFlow", {{"info", info.id}});
  AsyncCompletion<ReviewError> completion;
  auto finish = [this, completion](ReviewError error) mutable {
    Trace("ReviewFlowLaunched", {{"error", EnumName(error)}});
    completion.Complete(error);
  };
  const int frames = ctx_.options.reviewFrames;
  // The failing path opens no card and answers through the queue, so the caller gets a pending
  // operation either way.
  if (info.id == 0 || ctx_.options.reviewFailure == ReviewFailure::Launch)
    ctx_.queue.After(frames, [finish]() mutable { finish(ReviewError::LaunchFailed); });
  else
    ctx_.cards.Open(ServiceCard::ReviewPrompt, frames, [finish]() mutable { finish(ReviewError::NoError); });
  return completion.operation();
}

}  // namespace sd
