#pragma once
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"
#include "engine/services/StoreReview.h"

// Asks the store to offer a rating of the game without leaving it. The caller runs the
// request as a step of its own sequence and cannot tell how it went.
class InAppReviewManager : public sd::Component {
  SD_COMPONENT(InAppReviewManager)

 public:
  // The current game scene's review manager; it outlives its scene as a dead reference.
  static inline sd::Ref<InAppReviewManager> instance;

  void Awake() override;
  void Start() override;

  // Requests a review flow and, when the store gives one, launches it; ends once the store
  // has answered, whatever the answer. Nothing happens until the caller runs it.
  sd::Sequence ShowPopup_InAppReview();

 private:
  sd::StoreReview* _reviewManager = nullptr;
  sd::ReviewInfo _playReviewInfo;
};
