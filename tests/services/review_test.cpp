/*
 * The tests step a review request and the launch that follows it frame by frame, checking when
 * each answer arrives and which error it carries. A request yields a review info, which the launch
 * needs, so the order is request, wait, launch. Errors come back through the operation's result,
 * and the open service cards show whether a prompt is up.
 */
#include "tests/services/ServicesFixture.h"

namespace servicestest {
namespace {

using sd::ReviewError;

class ReviewTest : public ServicesTest {};

TEST_F(ReviewTest, RequestAndLaunchAnswerAfterTheSetFramesWithTheToldError) {
  struct Case {
    int frames;
    sd::ReviewFailure failure;
    ReviewError request;
    ReviewError launch;
  };
  // Each case starts a new run. With frames = 3, two frames leave the operation pending and the
  // third completes it; with frames = 1, Frames(0) checks that the call itself did not answer.
  for (const Case& c : {Case{1, sd::ReviewFailure::None, ReviewError::NoError, ReviewError::NoError},
                        Case{3, sd::ReviewFailure::None, ReviewError::NoError, ReviewError::NoError},
                        Case{2, sd::ReviewFailure::Request, ReviewError::RequestFailed, ReviewError::NoError},
                        Case{2, sd::ReviewFailure::Launch, ReviewError::NoError, ReviewError::LaunchFailed}}) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames, failing step " + sd::EnumName(c.failure));
    sd::ServiceOptions options;
    options.reviewFrames = c.frames;
    options.reviewFailure = c.failure;
    Start(options);
    sd::StoreReview& review = services->review();
    auto request = review.RequestReviewFlow();
    Frames(c.frames - 1);
    EXPECT_FALSE(request.done());
    Frames(1);
    ASSERT_TRUE(request.done());
    EXPECT_EQ(request.result().error, c.request);
    EXPECT_EQ(request.result().info.id != 0, c.request == ReviewError::NoError) << "a review info only on success";
    // A failed request gives info id 0, so there is nothing to launch with and the case ends here.
    if (c.request != ReviewError::NoError) {
      continue;
    }

    auto launch = review.LaunchReviewFlow(request.result().info);
    const bool prompt = c.launch == ReviewError::NoError;
    // Checked before any frame runs: the prompt opens inside the launch call, and a launch told to
    // fail opens none.
    EXPECT_EQ(OpenKinds(), prompt ? std::vector<sd::ServiceCard>{sd::ServiceCard::ReviewPrompt} : std::vector<sd::ServiceCard>{});
    Frames(c.frames - 1);
    EXPECT_FALSE(launch.done());
    Frames(1);
    ASSERT_TRUE(launch.done());
    EXPECT_EQ(launch.result(), c.launch);
    EXPECT_TRUE(services->cards().empty());
  }
}

TEST_F(ReviewTest, LaunchingWithoutAReviewInfoFails) {
  Start();
  // A default ReviewInfo stands for no request made. The failure still arrives a frame later
  // through the operation, and no card is left open.
  auto launch = services->review().LaunchReviewFlow(sd::ReviewInfo{});
  Frames(1);
  ASSERT_TRUE(launch.done());
  EXPECT_EQ(launch.result(), ReviewError::LaunchFailed);
  EXPECT_TRUE(services->cards().empty());
}

TEST_F(ReviewTest, EachRequestGivesAFreshReviewInfo) {
  Start();
  auto first = services->review().RequestReviewFlow();
  auto second = services->review().RequestReviewFlow();
  Frames(1);
  EXPECT_NE(first.result().info.id, second.result().info.id);
  // Index 2 skips the two earlier review events, so this is the first answer, with info id 1.
  EXPECT_EQ(ServiceEvents("review")[2],
            (sd::Json{{"service", "review"}, {"call", "ReviewFlowRequested"}, {"error", "no-error"}, {"info", 1}}));
}

}  // namespace
}  // namespace servicestest
