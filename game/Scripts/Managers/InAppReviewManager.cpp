#include "game/Scripts/Managers/InAppReviewManager.h"

#include "engine/services/Services.h"

// The two private fields, as dumps show them.
template <>
struct sd::FieldCodec<sd::StoreReview*> {
  static void Read(const Json&, sd::StoreReview*&, LoadContext& ctx) { ctx.Fail("is not set from scene files"); }
  static Json Write(const sd::StoreReview* v) { return v != nullptr; }
};
template <>
struct sd::FieldCodec<sd::ReviewInfo> {
  static void Read(const Json&, sd::ReviewInfo&, LoadContext& ctx) { ctx.Fail("is not set from scene files"); }
  static Json Write(const sd::ReviewInfo& v) { return v.id; }
};

void InAppReviewManager::Reflect(sd::TypeBuilder<InAppReviewManager>& t) {
  t.state("_reviewManager", &InAppReviewManager::_reviewManager)
      .state("_playReviewInfo", &InAppReviewManager::_playReviewInfo);
}

void InAppReviewManager::Awake() { instance = sd::Ref<InAppReviewManager>(this, life()); }

void InAppReviewManager::Start() { _reviewManager = &engine().module<sd::Services>().review(); }

sd::Sequence InAppReviewManager::ShowPopup_InAppReview() {
  // Asked before the object started: take the review interface now.
  if (!_reviewManager) _reviewManager = &engine().module<sd::Services>().review();

  const sd::AsyncOperation<sd::ReviewRequestResult> request = _reviewManager->RequestReviewFlow();
  co_await request.Wait();
  if (request.result().error != sd::ReviewError::NoError) co_return;

  _playReviewInfo = request.result().info;
  const sd::AsyncOperation<sd::ReviewError> launch = _reviewManager->LaunchReviewFlow(_playReviewInfo);
  co_await launch.Wait();
  // Whether the store showed the prompt, declined or failed, the request is over.
  _playReviewInfo = {};
}

SD_REGISTER_COMPONENT(InAppReviewManager)
