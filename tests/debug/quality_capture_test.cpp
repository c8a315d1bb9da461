// The quality capture run on the game's level (the QualityCapture scene): what it hides, the
// level names on screen and in the log on scaled time, and what it leaves alone.
#include <utility>
#include <vector>

#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "tests/debug/DebugFixture.h"

namespace debugtest {
namespace {

using Timeline = std::vector<std::pair<double, std::string>>;  // scaled time, text

class QualityCaptureTest : public DebugTest {
 protected:
  // Each change of the on-screen label up to `seconds` of real time, with the scaled time
  // of its frame; the time scale is 0 from `holdFrom` for `holdFor` seconds.
  Timeline LabelChanges(double seconds, double holdFrom = -1, double holdFor = 0) {
    Timeline changes;
    std::string shown = Label();
    while (engine().time().realtimeSinceStartup < seconds) {
      const double now = engine().time().realtimeSinceStartup;
      if (holdFrom >= 0 && now >= holdFrom) engine().SetTimeScale(now < holdFrom + holdFor ? 0 : 1);
      Frame();
      if (Label() != shown) changes.emplace_back(engine().time().time, shown = Label());
    }
    return changes;
  }
  std::string Label() { return Get<sd::Text>("Canvas_Quality/QualityText").text; }
  // The scaled time of each "Set QualityLevel to" line.
  Timeline LoggedLevels() {
    Timeline out;
    for (auto& e : Events("log"))
      if (e["text"].get<std::string>().starts_with("Set QualityLevel to ")) out.emplace_back(e["t"], e["text"]);
    return out;
  }
};

void ExpectTimeline(const Timeline& actual, const Timeline& expected, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what << ": " << ::testing::PrintToString(actual);
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].first, expected[i].first, 1.5 * testsupport::kStep) << what << " " << i;
    EXPECT_EQ(actual[i].second, expected[i].second) << what << " " << i;
  }
}

TEST_F(QualityCaptureTest, PutsThePlayerOnTheOnScreenControlsAsItIsCreated) {
  Start(GameSettings("QualityCapture"));
  EXPECT_TRUE(Flag("Player", "PlayerMovement", "UseMobileInput"));
  EXPECT_TRUE(Flag("Player", "MouseLook", "UseMobileInput"));
}

// One frame and 1 s: the starting level; 6 s later level 1; 5 s later level 0; all on
// scaled time, so a stop of the time scale holds the whole run.
TEST_F(QualityCaptureTest, NamesEachLevelOnItsTimetable) {
  struct Case {
    const char* label;
    double holdFrom, holdFor;
    double delay;  // how far the hold moves everything after it
  };
  for (const Case& c : {Case{"on time", -1, 0, 0}, Case{"held 2 s at 3 s", 3, 2, 2}}) {
    Start(GameSettings("QualityCapture"));
    const int frameRateTarget = engine().time().targetFrameRate;
    const double start = 1 + testsupport::kStep;
    // Scaled time does not run while held, so the times of the label stay those of the timetable.
    ExpectTimeline(LabelChanges(20 + c.delay, c.holdFrom, c.holdFor), {{start, "High"}, {start + 6, "Medium"}, {start + 11, "Low"}}, c.label);
    ExpectTimeline(LoggedLevels(), {{start + 6, "Set QualityLevel to Medium"}, {start + 11, "Set QualityLevel to Low"}}, c.label);
    const sd::TraceJson medium = First("log", {{"text", "Set QualityLevel to Medium"}});
    EXPECT_NEAR(medium["rt"].get<double>() - medium["t"].get<double>(), c.delay, 1.5 * testsupport::kStep) << c.label;
    EXPECT_EQ(sd::QualitySettings::level(), 0) << c.label;
    EXPECT_EQ(engine().time().targetFrameRate, frameRateTarget) << c.label << ": the frame-rate target is left alone";
    EXPECT_TRUE(Events("save").empty()) << c.label << ": nothing is saved";
    EXPECT_TRUE(Errors().empty()) << c.label << ": " << ::testing::PrintToString(Errors());
  }
}

TEST_F(QualityCaptureTest, HidesThePauseManagerWithTheFirstNameAndTheInGameInterfaceASecondLater) {
  Start(GameSettings("QualityCapture"));
  const Timeline labels = LabelChanges(3);
  ASSERT_FALSE(labels.empty());
  const double pauseHidden = First("active", {{"object", "PauseManager"}, {"value", false}})["t"];
  const double hudHidden = First("active", {{"object", "Player/HUD"}, {"value", false}})["t"];
  EXPECT_NEAR(pauseHidden, labels[0].first, 1e-4);
  EXPECT_NEAR(hudHidden - pauseHidden, 1, 1.5 * testsupport::kStep);
}

TEST_F(QualityCaptureTest, EndsSixSecondsAfterTheLastLevel) {
  Start(GameSettings("QualityCapture"));
  LabelChanges(13);
  const double lowAt = LoggedLevels().back().first;
  RunUntil(lowAt + 6 - 2 * testsupport::kStep);
  const size_t running = engine().sequences().runningCount();
  Frames(4);
  EXPECT_EQ(engine().sequences().runningCount(), running - 1);
  EXPECT_FALSE(Object("PauseManager").activeSelf()) << "what it hid stays hidden";
  EXPECT_FALSE(Object("Player/HUD").activeSelf()) << "what it hid stays hidden";
}

}  // namespace
}  // namespace debugtest
