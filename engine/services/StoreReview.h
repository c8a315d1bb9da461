#pragma once
// The store's in-app review interface, a stand-in of our own: requesting a review flow
// and launching it are asynchronous operations answered after the run's number of frames,
// or with an error when the run says so. A launch shows the rating prompt until it
// closes. Every call is a `service` trace event with service "review".
#include "engine/core/FieldCodec.h"
#include "engine/services/AsyncOperation.h"
#include "engine/services/ServiceContext.h"

namespace sd {

enum class ReviewError { NoError, RequestFailed, LaunchFailed };

// What a successful request gives, to launch the flow with.
struct ReviewInfo {
  int id = 0;  // 0: none
};

struct ReviewRequestResult {
  ReviewError error = ReviewError::NoError;
  ReviewInfo info;  // set only without an error
};

class StoreReview {
 public:
  explicit StoreReview(const ServiceContext& context) : ctx_(context) {}

  AsyncOperation<ReviewRequestResult> RequestReviewFlow();
  // Launching with no review info fails.
  AsyncOperation<ReviewError> LaunchReviewFlow(ReviewInfo info);

 private:
  void Trace(std::string_view call, std::vector<TraceField> args = {}) const { ctx_.Trace("review", call, std::move(args)); }

  ServiceContext ctx_;
  int nextInfo_ = 1;
};

}  // namespace sd

SD_ENUM_NAMES(sd::ReviewError, {0, "no-error"}, {1, "request-failed"}, {2, "launch-failed"})
