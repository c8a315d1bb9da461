// The start screen's ad-network consent check and ads start on the real scene: the
// consent flags for each status and error, the menu loaded one frame after the ads kit is
// ready, and the time limits on a consent interface or an ads kit that never answers.
// A French device is asked no dialog, so the check starts on the first frame.
#include "engine/services/Services.h"
#include "tests/startscreen/StartScreenTest.h"

namespace startscreentest {
namespace {

using sd::ConsentFailure;
using sd::ConsentStatus;

Launch French() {
  Launch launch;
  launch.language = "French";
  return launch;
}

bool Logged(const std::vector<sd::TraceJson>& lines, const std::string& text) {
  for (auto& line : lines)
    if (line["text"] == text) return true;
  return false;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

using AdConsentTest = StartScreenTest;

TEST_F(AdConsentTest, OnlyObtainedConsentSetsBothFlagsTrueAndFormErrorsStillPassThem) {
  struct Case {
    ConsentStatus status;
    ConsentFailure failure;
    bool consent;
    bool formShown;
  };
  // The stand-in's form, shown only while consent is required, obtains it when it closes.
  const Case cases[] = {{ConsentStatus::Unknown, ConsentFailure::None, false, false},
                        {ConsentStatus::NotRequired, ConsentFailure::None, false, false},
                        {ConsentStatus::Required, ConsentFailure::None, true, true},
                        {ConsentStatus::Obtained, ConsentFailure::None, true, false},
                        {ConsentStatus::Required, ConsentFailure::Form, false, false},
                        {ConsentStatus::Obtained, ConsentFailure::Form, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(sd::EnumName(c.status) + " " + sd::EnumName(c.failure));
    Launch launch = French();
    launch.services.consentStatus = c.status;
    launch.services.consentFailure = c.failure;
    Begin(launch);
    RunToMenu();
    EXPECT_EQ(ConsentFlags(), BothFlags(c.consent));
    EXPECT_TRUE(Logged(Events("log", {{"level", "info"}}),
                       std::string("CheckConsentForMediation() consent = ") + (c.consent ? "True" : "False")));
    EXPECT_EQ(First("service", {{"service", "consent"}, {"call", "LoadAndShowConsentFormIfRequired"}})["shown"], c.formShown);
    if (c.failure == ConsentFailure::Form) {
      ASSERT_EQ(Errors().size(), 1u);
      EXPECT_TRUE(StartsWith(Errors().front(), "CheckConsentForMediation() form error 2: ")) << Errors().front();
    } else {
      EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
    // The flags come before the ads start.
    EXPECT_LE(First("service", {{"service", "mediation"}})["frame"].get<long long>(),
              First("service", {{"service", "ads"}, {"call", "Initialize"}})["frame"].get<long long>());
  }
}

TEST_F(AdConsentTest, AnUpdateErrorPassesNoFlagsAndTheMenuStillLoadsOnceTheAdsAreReady) {
  Launch launch = French();
  launch.services.consentFailure = ConsentFailure::Update;
  Begin(launch);
  RunToMenu();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(StartsWith(Errors().front(), "CheckConsentForMediation() update error 1: ")) << Errors().front();
  EXPECT_TRUE(ConsentFlags().empty());
  EXPECT_TRUE(Events("service", {{"service", "consent"}, {"call", "LoadAndShowConsentFormIfRequired"}}).empty());
  EXPECT_EQ(MenuFrame(), AdsReadyFrame() + 1);
}

TEST_F(AdConsentTest, TheMenuLoadsOneFrameAfterTheAdsKitFirstReportsItselfReady) {
  for (const int frames : {0, 1, 7}) {
    SCOPED_TRACE(frames);
    Launch launch = French();
    launch.services.adsInitFrames = frames;
    Begin(launch);
    RunToMenu();
    Frame();
    ASSERT_GE(AdsReadyFrame(), 0);
    EXPECT_EQ(MenuFrame(), AdsReadyFrame() + 1);
    // The loading indicator goes and the start screen switches off in the frame of the load.
    EXPECT_EQ(ShownAt(kLoading, false).back(), MenuFrame());
    EXPECT_EQ(CanvasSwitched(kStartCanvas, false).back()["frame"], MenuFrame());
    EXPECT_EQ(Events("service", {{"service", "ads"}, {"call", "Initialize"}}).size(), 1u);
    // So the menu's start finds the kit ready and shows its banner.
    EXPECT_EQ(First("service", {{"service", "ads"}, {"call", "ShowBanner"}})["frame"], MenuFrame() + 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
  }
}

TEST_F(AdConsentTest, AnAdsKitAlreadyReadyIsNotInitialisedAgain) {
  Launch launch = French();
  launch.services.adsInitFrames = 0;
  Begin(launch);
  engine().module<sd::Services>().ads().Initialize();
  RunToMenu();
  EXPECT_EQ(Events("service", {{"service", "ads"}, {"call", "Initialize"}}).size(), 1u);
  EXPECT_EQ(MenuFrame(), AdsReadyFrame() + 1);
}

TEST_F(AdConsentTest, AnAdsKitThatNeverGetsReadyGivesWayAfterTenSecondsAndTheMenuHasNoBanner) {
  Launch launch = French();
  launch.services.adsInitFrames = std::nullopt;
  Begin(launch);
  RunToMenu(900);
  Frames(2);
  const sd::TraceJson start = First("service", {{"service", "ads"}, {"call", "Initialize"}});
  const sd::TraceJson warning = First("log", {{"level", "warning"}});
  EXPECT_EQ(warning["text"], "The ads kit did not report itself initialised within 10 s; loading the menu without ads");
  EXPECT_NEAR(warning["rt"].get<double>() - start["rt"].get<double>(), 10, testsupport::kStep + 1e-6);
  EXPECT_EQ(MenuFrame(), warning["frame"].get<long long>());
  EXPECT_TRUE(Events("service", {{"service", "ads"}, {"call", "ShowBanner"}}).empty());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AdConsentTest, AConsentInterfaceThatNeverAnswersGivesWayAfterTenSecondsAsAfterAnUpdateError) {
  Launch launch = French();
  launch.services.consentFrames = 720;  // 12 s
  Begin(launch);
  RunToMenu(900);
  const sd::TraceJson request = First("service", {{"service", "consent"}, {"call", "RequestConsentInfoUpdate"}});
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors().front(), "CheckConsentForMediation() no answer from the consent interface within 10 s");
  const sd::TraceJson error = First("log", {{"level", "error"}});
  EXPECT_NEAR(error["rt"].get<double>() - request["rt"].get<double>(), 10, testsupport::kStep + 1e-6);
  EXPECT_EQ(First("service", {{"service", "ads"}, {"call", "Initialize"}})["frame"], error["frame"]);
  EXPECT_EQ(MenuFrame(), AdsReadyFrame() + 1);

  // The answer that comes later is turned away: no form, no flags.
  RunTo(request["frame"].get<long long>() + 730);
  EXPECT_EQ(Events("service", {{"service", "consent"}, {"call", "ConsentInfoUpdated"}}).size(), 1u);
  EXPECT_TRUE(Events("service", {{"service", "consent"}, {"call", "LoadAndShowConsentFormIfRequired"}}).empty());
  EXPECT_TRUE(ConsentFlags().empty());
}

}  // namespace
}  // namespace startscreentest
