// Answers reach the game on the game thread, from the frame hook: before the frame's
// updates, never inside the call that asked, and one failing callback stops no other.
#include "engine/core/Reflection.h"
#include "engine/services/Services.h"
#include "tests/services/ServicesFixture.h"

namespace servicestest {

// Polls a review request from its Update and from a sequence, noting the frames it sees it done.
class ReviewPoller : public sd::Component {
  SD_COMPONENT(ReviewPoller)
 public:
  sd::AsyncOperation<sd::ReviewRequestResult> request;
  long long updateSawDone = -1;
  long long sequenceSawDone = -1;

  void Start() override {
    request = engine().module<sd::Services>().review().RequestReviewFlow();
    StartSequence(AwaitRequest(this));
  }
  void Update() override {
    if (request.done() && updateSawDone < 0) updateSawDone = sd::Time::frameCount();
  }

 private:
  static sd::Sequence AwaitRequest(ReviewPoller* self) {
    co_await self->request.Wait();
    self->sequenceSawDone = sd::Time::frameCount();
  }
};

void ReviewPoller::Reflect(sd::TypeBuilder<ReviewPoller>&) {}
SD_REGISTER_COMPONENT(ReviewPoller)

namespace {

class DeliveryTest : public ServicesTest {};

TEST_F(DeliveryTest, AnAnswerIsSeenByTheUpdatesAndSequencesOfItsFrame) {
  sd::ServiceOptions options;
  options.reviewFrames = 3;
  Start(options);
  auto& poller = engine().CreateObject("Poller").AddComponent<ReviewPoller>();
  Frames(6);  // starts on frame 1, so the answer is due on frame 4
  EXPECT_EQ(poller.updateSawDone, 4);
  EXPECT_EQ(poller.sequenceSawDone, 4);
}

TEST_F(DeliveryTest, ARequestMadeFromACallbackIsAnsweredOnALaterFrame) {
  Start();
  std::vector<long long> answered;
  sd::AdConsent& consent = services->consent();
  consent.RequestConsentInfoUpdate([&](const std::optional<sd::ConsentError>&) {
    answered.push_back(frame());
    consent.RequestConsentInfoUpdate([&](const std::optional<sd::ConsentError>&) { answered.push_back(frame()); });
  });
  Frames(3);
  EXPECT_EQ(answered, (std::vector<long long>{1, 2}));
}

TEST_F(DeliveryTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
  Start();
  bool secondRan = false;
  services->ads().ShowConsentPopup([] { throw std::runtime_error("popup handler broke"); });
  services->ads().ShowConsentPopup([&] { secondRan = true; });
  Frames(1);
  EXPECT_TRUE(secondRan);
  EXPECT_EQ(engine().errorCount(), 1);
  EXPECT_NE(TraceText().find("popup handler broke"), std::string::npos);
}

TEST_F(DeliveryTest, WithoutTheModuleTheServicesAreTheEnginesError) {
  sd::Engine bare{sd::EngineConfig{}};
  EXPECT_THROW(bare.module<sd::Services>(), std::logic_error);
}

}  // namespace
}  // namespace servicestest
