/*
 * Checks the two steps of asking for ad consent, the information update and the form, and the
 * status they leave behind. Both steps answer through a callback on a later frame, so the tests
 * hand in a recorder, step frames and then look at how often, when and with what error it was
 * called. The form opens as a card that closes after its set frames or when the player closes it,
 * and only then does the status change. The last test chains the steps and passes the outcome on
 * to mediation.
 */
#include "tests/services/ServicesFixture.h"

namespace servicestest {
namespace {

using sd::ConsentStatus;

class ConsentTest : public ServicesTest {
 protected:
  // Runs `ask` with a callback that notes when and how it was answered.
  struct Answer {
    // Counted and not just flagged, so that a second answer to the same request is noticed.
    int calls = 0;
    long long frame = -1;
    // Empty both before an answer and after a successful one, so it means something only together
    // with calls.
    std::optional<sd::ConsentError> error;
  };
  // The callback keeps a reference to the answer and to the fixture, so the Answer must stay alive
  // until the last frame on which the callback may run.
  sd::ConsentCallback Note(Answer& answer) {
    return [this, &answer](const std::optional<sd::ConsentError>& error) {
      ++answer.calls;
      answer.frame = frame();
      answer.error = error;
    };
  }
};

TEST_F(ConsentTest, UpdateIsAnsweredAfterTheSetFramesWithAnErrorOnlyWhenTold) {
  struct Case {
    int frames;
    sd::ConsentFailure failure;
  };
  // The last case fails the form step, which must leave the update without an error.
  for (const Case& c : {Case{1, sd::ConsentFailure::None}, Case{3, sd::ConsentFailure::None}, Case{2, sd::ConsentFailure::Update},
                        Case{2, sd::ConsentFailure::Form}}) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames, failing step " + sd::EnumName(c.failure));
    sd::ServiceOptions options;
    options.consentFrames = c.frames;
    options.consentFailure = c.failure;
    Start(options);
    // Two frames pass before the request, so that a delay counted from the engine's start would
    // show: with 3 frames the answer is due at frame 5, not 3.
    Frames(2);
    Answer answer;
    services->consent().RequestConsentInfoUpdate(Note(answer));
    EXPECT_EQ(answer.calls, 0) << "never inside the request";
    // The three extra frames give a wrong second answer time to appear.
    Frames(c.frames + 3);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.frame, 2 + c.frames);
    EXPECT_EQ(answer.error.has_value(), c.failure == sd::ConsentFailure::Update);
    if (answer.error) {
      EXPECT_FALSE(answer.error->message.empty());
    }
  }
}

TEST_F(ConsentTest, FormComesOnlyWhenConsentIsRequiredAndObtainsIt) {
  struct Case {
    ConsentStatus before;
    bool form;
    ConsentStatus after;
  };
  // Required is the only status that opens a form, and the only one that changes. The other three
  // still get their answer, without an error, after the same two frames.
  for (const Case& c : {Case{ConsentStatus::Unknown, false, ConsentStatus::Unknown},
                        Case{ConsentStatus::NotRequired, false, ConsentStatus::NotRequired},
                        Case{ConsentStatus::Required, true, ConsentStatus::Obtained},
                        Case{ConsentStatus::Obtained, false, ConsentStatus::Obtained}}) {
    SCOPED_TRACE(sd::EnumName(c.before));
    sd::ServiceOptions options;
    options.consentStatus = c.before;
    options.consentFrames = 2;
    Start(options);
    sd::AdConsent& consent = services->consent();
    EXPECT_EQ(consent.consentStatus(), c.before);
    Answer answer;
    consent.LoadAndShowConsentFormIfRequired(Note(answer));
    // The card is there as soon as the call returns; only the answer waits.
    EXPECT_EQ(OpenKinds(), c.form ? std::vector<sd::ServiceCard>{sd::ServiceCard::ConsentForm} : std::vector<sd::ServiceCard>{});
    Frames(1);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(consent.consentStatus(), c.before) << "unchanged while the form is open";
    Frames(1);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.error);
    EXPECT_TRUE(services->cards().empty());
    EXPECT_EQ(consent.consentStatus(), c.after);
  }
}

TEST_F(ConsentTest, FormErrorShowsNothingAndLeavesTheStatus) {
  sd::ServiceOptions options;
  options.consentStatus = ConsentStatus::Required;
  // Only the form step fails, so the call must report an error and open no card although consent
  // is required.
  options.consentFailure = sd::ConsentFailure::Form;
  Start(options);
  Answer answer;
  services->consent().LoadAndShowConsentFormIfRequired(Note(answer));
  EXPECT_TRUE(services->cards().empty());
  Frames(1);
  ASSERT_EQ(answer.calls, 1);
  EXPECT_TRUE(answer.error);
  // The status stays Required, so a failed form is not taken for consent.
  EXPECT_EQ(services->consent().consentStatus(), ConsentStatus::Required);
}

TEST_F(ConsentTest, PlayerAnsweringTheFormEarlyObtainsConsentOnTheNextFrame) {
  sd::ServiceOptions options;
  options.consentStatus = ConsentStatus::Required;
  // A hundred frames keep the form from closing by itself early, so an answer at frame 4 can only
  // come from the player.
  options.consentFrames = 100;
  Start(options);
  Answer answer;
  services->consent().LoadAndShowConsentFormIfRequired(Note(answer));
  Frames(3);
  ASSERT_TRUE(services->CloseCard(services->cards().at(0).id));
  // Closing the card does not call back at once; the answer comes with the next frame, 3 + 1 = 4.
  EXPECT_EQ(answer.calls, 0);
  Frames(1);
  EXPECT_EQ(answer.frame, 4);
  EXPECT_EQ(services->consent().consentStatus(), ConsentStatus::Obtained);
  // Runs to frame 104, past the form's own closing time at 100, which must not answer again.
  Frames(100);
  EXPECT_EQ(answer.calls, 1) << "the form's own closing time finds it gone";
}

TEST_F(ConsentTest, TheCheckTracesEachCallAndAnswer) {
  sd::ServiceOptions options;
  options.consentStatus = ConsentStatus::Required;
  Start(options);
  // The form is requested from inside the update's answer, so the service has to accept a new
  // request while it is calling back.
  services->consent().RequestConsentInfoUpdate([this](const std::optional<sd::ConsentError>&) {
    services->consent().LoadAndShowConsentFormIfRequired([this](const std::optional<sd::ConsentError>&) {
      // This query is traced as well and gives the fifth consent entry checked below.
      const bool consent = services->consent().consentStatus() == ConsentStatus::Obtained;
      services->mediation().SetConsentMetaData("gdpr.consent", consent);
      services->mediation().SetConsentMetaData("privacy.consent", consent);
    });
  });
  // Long enough for both waits, one after the other, at the default delays.
  Frames(3);
  EXPECT_EQ(ServiceCalls("consent"), (std::vector<std::string>{"RequestConsentInfoUpdate", "ConsentInfoUpdated",
                                                         "LoadAndShowConsentFormIfRequired", "ConsentFormDone", "ConsentStatus"}));
  // Success is written as an explicit null error, not by leaving the member out.
  EXPECT_EQ(ServiceEvents("consent")[1], (sd::Json{{"service", "consent"}, {"call", "ConsentInfoUpdated"}, {"error", nullptr}}));
  EXPECT_EQ(ServiceEvents("consent")[4],
            (sd::Json{{"service", "consent"}, {"call", "ConsentStatus"}, {"result", "obtained"}}));
  EXPECT_EQ(ServiceEvents("mediation")[1],
            (sd::Json{{"service", "mediation"}, {"call", "SetConsentMetaData"}, {"key", "privacy.consent"}, {"value", true}}));
  EXPECT_EQ(services->mediation().metaData("gdpr.consent"), true);
  // A key that was never set reads as empty, which keeps it apart from consent refused, stored as
  // false.
  EXPECT_EQ(services->mediation().metaData("other"), std::nullopt);
}

}  // namespace
}  // namespace servicestest
