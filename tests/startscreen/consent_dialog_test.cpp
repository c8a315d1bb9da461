// The start screen's analytics consent dialog on the real scene: when it is asked, its
// timeline from the first frame to the menu, its answers and its privacy link.
#include "engine/animation/Animator.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "tests/startscreen/StartScreenTest.h"

namespace startscreentest {
namespace {

constexpr double kFrame = testsupport::kStep;
// Used for differences between trace times, where rounding to six digits would break an exact
// comparison.
constexpr double kTol = 1e-4;  // the trace keeps 6 significant digits

// Builds one scenario step; several are joined with commas by the caller. TapAt(2.0, p) gives
// {"at": 2.000000, "tap": "p"}. The path is inserted unescaped, so it must hold no quotes or
// backslashes.
std::string TapAt(double at, const std::string& path) {
  return R"({"at": )" + std::to_string(at) + R"(, "tap": ")" + path + "\"}";
}

using ConsentDialogTest = StartScreenTest;

// Follows the whole timeline, counted from the first frame: dialog on at 1.0 s, fully shown with
// its sound at 1.1 s, overlay gone at 1.2 s, tap at 2.0 s, then the flag saved 0.3 s after the
// answer and the menu once the ads are ready.
TEST_F(ConsentDialogTest, FirstLaunchFadesInAsksAtOneSecondAndAgreeingStartsCollectionThenTheMenu) {
  Launch launch;
  launch.steps = TapAt(2.0, kAgree);
  Begin(launch);
  Frame();
  EXPECT_TRUE(Object(kOverlay).activeSelf());
  EXPECT_FLOAT_EQ(Get<sd::Image>(kOverlay).color.a, 1);  // black from the first frame

  // RunUntil counts from the engine's start while Since counts from the first frame, hence the
  // added frame.
  RunUntil(kFrame + 1.1);
  ASSERT_EQ(CanvasSwitched(kDialog, true).size(), 1u);
  EXPECT_NEAR(Since(CanvasSwitched(kDialog, true).front()), 1.0, kTol);
  EXPECT_EQ(Get<sd::Animator>(kDialog).stateName(), "Shown");
  ASSERT_EQ(Sounds("AudioManager/PopupShow").size(), 1u);
  EXPECT_NEAR(Since(Sounds("AudioManager/PopupShow").front()), 1.1, kTol);

  RunUntil(2.0 + kFrame);
  // The fade-in cleared the overlay before the answer.
  ASSERT_TRUE(OverlayClearedOnTheStartScreen());
  EXPECT_NEAR(Since(First("active", {{"object", kOverlay}, {"value", false}})), 1.2, kTol);
  EXPECT_EQ(Get<sd::Animator>(kDialog).stateName(), "Hidden");
  // Collection starts in the frame of the click, without waiting for the dialog to finish closing.
  const sd::TraceJson agree = First("service", {{"service", "analytics"}, {"call", "StartDataCollection"}});
  EXPECT_EQ(Sounds("AudioManager/Click_Select").front()["frame"], agree["frame"]);

  RunToMenu();
  // The banner is shown one frame after the menu loads, so the run must go past the load for it to
  // be in the trace.
  Frames(2);
  // 0.3 s after the answer: the flag, the dialog off, then the ad-network consent check.
  const sd::TraceJson saved = First("save", {{"key", "hasSeenAnalyticsGDPR"}, {"value", true}});
  EXPECT_NEAR(saved["rt"].get<double>() - agree["rt"].get<double>(), 0.3, kTol);
  // The last switch-off is the one that counts, as the canvas may be switched off earlier too.
  EXPECT_EQ(CanvasSwitched(kDialog, false).back()["frame"], saved["frame"]);
  EXPECT_EQ(First("service", {{"service", "consent"}, {"call", "RequestConsentInfoUpdate"}})["frame"], saved["frame"]);
  EXPECT_EQ(ShownAt(kLoading).back(), saved["frame"].get<long long>());
  // Agreeing to analytics does not grant ad consent: the flags follow the consent status, left at
  // its default here.
  EXPECT_EQ(ConsentFlags(), BothFlags(false));
  EXPECT_EQ(MenuFrame(), AdsReadyFrame() + 1);
  EXPECT_EQ(First("service", {{"service", "ads"}, {"call", "ShowBanner"}})["frame"], MenuFrame() + 1);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ConsentDialogTest, TheDeviceLanguageDecidesTheDialogAndTheLocalizationsLanguage) {
  struct Case {
    std::string device;
    bool dialog;
    std::string language;
  };
  // The dialog is skipped for French and German. A locale code such as id_ID is resolved to its
  // language, and Spanish falls back to English, dialog included.
  const Case cases[] = {{"English", true, "English"},  {"Portuguese", true, "Portuguese"}, {"Hindi", true, "Hindi"},
                        {"id_ID", true, "Indonesian"}, {"French", false, "French"},       {"German", false, "German"},
                        {"Spanish", true, "English"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    Launch launch;
    launch.language = c.device;
    Begin(launch);
    // Half a second past the moment the dialog would open, so a count of zero means it was not
    // asked.
    RunUntil(1.5);
    EXPECT_EQ(CanvasSwitched(kDialog, true).size(), c.dialog ? 1u : 0u);
    EXPECT_EQ(sd::Localization::CurrentLanguage(), c.language);
    // No step answers the dialog in this test, so only the cases without one go on to the menu.
    if (c.dialog) continue;
    // No dialog: black until the menu fades in, and nothing saved.
    RunToMenu();
    EXPECT_FALSE(OverlayClearedOnTheStartScreen());
    EXPECT_TRUE(Events("save").empty()) << Events("save").front().dump();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
  }
}

TEST_F(ConsentDialogTest, ALaterLaunchAsksNothingAndStaysBlackUntilTheMenu) {
  Launch launch;
  launch.AnsweredBefore();
  Begin(launch);
  RunToMenu();
  EXPECT_TRUE(CanvasSwitched(kDialog, true).empty());
  EXPECT_FALSE(OverlayClearedOnTheStartScreen());
  EXPECT_TRUE(Events("save").empty());
  // The services start on a later launch too, but the stored answer alone does not start
  // collection.
  EXPECT_EQ(ServiceCalls("analytics"), (std::vector<std::string>{"StartServices", "ServicesStarted"}));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ConsentDialogTest, RefusingOnTheStartScreenAsksNothingOfAnalyticsAndStillSavesTheFlag) {
  Launch launch;
  launch.steps = TapAt(2.0, kRefuse);
  Begin(launch);
  RunToMenu();
  // With no collection started in this run, refusing has nothing to stop, so no StopDataCollection
  // appears.
  EXPECT_EQ(ServiceCalls("analytics"), (std::vector<std::string>{"StartServices", "ServicesStarted"}));
  // The flag records that the dialog was answered, not which answer was given, so a refusal is
  // saved as true as well.
  EXPECT_EQ(Events("save", {{"key", "hasSeenAnalyticsGDPR"}, {"value", true}}).size(), 1u);
}

TEST_F(ConsentDialogTest, PressesWhileTheDialogClosesAreIgnoredSoTheMenuLoadsOnce) {
  Launch launch;
  // The dialog takes 0.3 s to close after the first tap, until 2.3 s, so the taps at 2.1 and 2.25
  // both fall inside that time, one on each button.
  launch.steps = TapAt(2.0, kAgree) + "," + TapAt(2.1, kRefuse) + "," + TapAt(2.25, kAgree);
  Begin(launch);
  RunToMenu();
  // Half a second more, so that a second load started by a late press would still be counted
  // below.
  Frames(30);
  EXPECT_EQ(Sounds("AudioManager/Click_Select").size(), 1u);
  EXPECT_EQ(Events("service", {{"service", "analytics"}, {"call", "StartDataCollection"}}).size(), 1u);
  EXPECT_EQ(Events("save").size(), 1u);
  EXPECT_EQ(Events("service", {{"service", "consent"}, {"call", "RequestConsentInfoUpdate"}}).size(), 1u);
  EXPECT_EQ(Events("scene", {{"name", "Menu"}}).size(), 1u);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ConsentDialogTest, ThePrivacyLinkPunchesThenOpensTheClientsAddressOnceWithTheScaleBack) {
  Launch launch;
  launch.services.privacyUrl = "https://example.org/six-doors/policy";
  launch.steps = TapAt(2.0, kPrivacyLink);
  Begin(launch);
  // Midway through the punch: the click has sounded and the scale is off 1, but the address is not
  // opened until the animation ends, by 2.1 s.
  RunUntil(2.05);
  EXPECT_NE(Object(kPrivacyLink).transform().localScale(), sd::Vec3(1, 1, 1));
  EXPECT_TRUE(Events("service", {{"service", "url"}}).empty());
  EXPECT_EQ(Sounds("AudioManager/Click_Select").size(), 1u);

  RunUntil(2.1);
  ASSERT_EQ(Events("service", {{"service", "url"}}).size(), 1u);
  EXPECT_EQ(First("service", {{"service", "url"}})["url"], "https://example.org/six-doors/policy");
  EXPECT_EQ(Object(kPrivacyLink).transform().localScale(), sd::Vec3(1, 1, 1));
  // Runs well past the punch to show that the address is not opened again and the scale does not
  // drift from 1.
  RunUntil(3);
  EXPECT_EQ(Events("service", {{"service", "url"}}).size(), 1u);
  EXPECT_EQ(Object(kPrivacyLink).transform().localScale(), sd::Vec3(1, 1, 1));
  // The link is no answer: the dialog stays.
  EXPECT_TRUE(Events("save").empty());
}

}  // namespace
}  // namespace startscreentest
