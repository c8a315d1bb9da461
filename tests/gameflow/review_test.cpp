// The review request ends once the store has answered, in every outcome, and reports
// nothing back.
#include "game/Scripts/Managers/InAppReviewManager.h"
#include "tests/gameflow/FlowFixture.h"
#include "tests/gameflow/GameFlowTestComponents.h"

namespace gameflowtest {
namespace {

// The simulated store takes this many frames for each answer. A shown review needs two answers,
// request and launch, and so ends after 2 * 3 = 6 frames; a failed request ends after 3.
constexpr int kStoreFrames = 3;

struct Outcome {
  const char* name;
  sd::ReviewFailure failure;
  // Compared whole, so an additional, absent or reordered service call fails the case.
  std::vector<std::string> calls;
  int framesToEnd;  // from the frame of the request
};
void PrintTo(const Outcome& c, std::ostream* os) { *os << c.name; }

class ReviewTest : public FlowTest, public ::testing::WithParamInterface<Outcome> {
 protected:
  // The store's delay and failure are part of the run's settings, so they have to be filled in
  // before Start takes them over.
  void StartReview(sd::ReviewFailure failure) {
    sd::RunSettings settings = Settings("Review");
    settings.services.reviewFrames = kStoreFrames;
    settings.services.reviewFailure = failure;
    Start(std::move(settings));
    Frames(2);
  }
  sd::TraceJson State() { return StateOf("InAppReviewManager", "InAppReviewManager"); }
  ReviewCaller& caller() { return Get<ReviewCaller>("Caller"); }
};

TEST_P(ReviewTest, EndsAfterTheStoresLastAnswer) {
  const Outcome& o = GetParam();
  StartReview(o.failure);
  EXPECT_EQ(State()["_reviewManager"], true);
  caller().Run();
  // No frame passes between the request and this reading, so the difference to endedFrame is the
  // exact number of frames the request took. The wait below is bounded: a request that never ends
  // leaves endedFrame negative and fails the comparison instead of hanging.
  const long long asked = frame();
  while (caller().endedFrame < 0 && frame() < asked + 20) Frame();
  EXPECT_EQ(caller().endedFrame, asked + o.framesToEnd);
  EXPECT_EQ(ServiceCalls("review"), o.calls);
  EXPECT_EQ(State()["_playReviewInfo"], 0);
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ReviewTest,
    ::testing::Values(
        Outcome{"Shown", sd::ReviewFailure::None,
                {"RequestReviewFlow", "ReviewFlowRequested", "LaunchReviewFlow", "ReviewFlowLaunched"}, 2 * kStoreFrames},
        // No launch is tried after a failed request.
        Outcome{"RequestFails", sd::ReviewFailure::Request, {"RequestReviewFlow", "ReviewFlowRequested"}, kStoreFrames},
        // A failed launch ends the request as a shown one does.
        Outcome{"LaunchFails", sd::ReviewFailure::Launch,
                {"RequestReviewFlow", "ReviewFlowRequested", "LaunchReviewFlow", "ReviewFlowLaunched"}, 2 * kStoreFrames}),
    [](const auto& param) { return std::string(param.param.name); });

// Gives the plain tests a suite of their own, run once and not per Outcome. They must not call
// GetParam(), which has no value outside a TEST_P.
class ReviewInfoTest : public ReviewTest {};

TEST_F(ReviewInfoTest, IsHeldDuringTheLaunchAndALaterRequestStartsAfresh) {
  StartReview(sd::ReviewFailure::None);
  caller().Run();
  // Frame 3 after the request brings the first answer and starts the launch, whose own answer is
  // due at frame 6, so the info is held in between.
  Frames(kStoreFrames);
  EXPECT_EQ(State()["_playReviewInfo"], 1);  // launched, prompt open
  while (caller().endedFrame < 0) Frame();
  EXPECT_EQ(State()["_playReviewInfo"], 0);

  // Without this reset the next wait would see the first request's end and stop at once.
  caller().endedFrame = -1;
  caller().Run();
  while (caller().endedFrame < 0) Frame();
  // The info's number tells the requests apart: 1 then 2 shows that the second launch used a newly
  // requested info and not the first one again.
  std::vector<int> launched;
  for (auto& e : Events("service"))
    if (e["call"] == "LaunchReviewFlow") launched.push_back(e["info"]);
  EXPECT_EQ(launched, (std::vector<int>{1, 2}));
}

TEST_F(ReviewInfoTest, AReplayedSceneServesTheRequestWithItsNewManager) {
  StartReview(sd::ReviewFailure::None);
  // Kept as a separate reference, since the replay puts another manager into the static instance.
  const sd::Ref<InAppReviewManager> first = InAppReviewManager::instance;
  engine().LoadScene("Review");
  Frames(2);
  EXPECT_FALSE(first.alive());
  EXPECT_EQ(InAppReviewManager::instance.raw(), &Get<InAppReviewManager>("InAppReviewManager"));
  // The caller is looked up again by name, so this reaches the one in the replayed scene. The
  // limit of 40 in the wait is an absolute frame number, not a count from the request.
  caller().Run();
  while (caller().endedFrame < 0 && frame() < 40) Frame();
  EXPECT_GT(caller().endedFrame, 0);
}

}  // namespace
}  // namespace gameflowtest
