// The general trigger zone and the end-music zone react to the player only, and their
// entry fires once.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "tests/gameflow/FlowFixture.h"
#include "tests/gameflow/GameFlowTestComponents.h"

namespace gameflowtest {
namespace {

// One physics step a frame.
constexpr double kStep = 0.02;

class TriggerZonesTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    sd::RunSettings settings = Settings("Zones");
    settings.step = kStep;
    Start(std::move(settings));
    Frame();
  }
  // Puts a body somewhere and lets the physics see it there.
  void Move(const std::string& body, sd::Vec3 to) {
    Object(body).transform().setPosition(to);
    Frame();
  }
  CallCounter& counter() { return Get<CallCounter>("Counter"); }
  bool ColliderOn(const std::string& zone) { return Get<sd::Collider>(zone).enabled(); }
};

TEST_F(TriggerZonesTest, AnotherBodyEnteringStayingAndLeavingChangesNothing) {
  Move("Other", {0, 0, 0});
  Frames(3);
  Move("Other", {0, 0, -20});
  Move("Other", {40, 0, 0});
  EXPECT_EQ(counter().entered + counter().stayed + counter().exited, 0);
  EXPECT_TRUE(ColliderOn("Zone"));
  EXPECT_TRUE(ColliderOn("MusicZone"));
  EXPECT_FALSE(Get<sd::AudioSource>("EndMusic").isPlaying());
}

TEST_F(TriggerZonesTest, ThePlayersFirstEntryRunsTheEntryListOnceAndSwitchesTheZoneOff) {
  Move("Player", {0, 0, 0});
  EXPECT_EQ(counter().entered, 1);
  EXPECT_FALSE(ColliderOn("Zone"));
  Frames(3);
  Move("Player", {0, 0, -10});
  Move("Player", {0, 0, 0});
  // The zone is spent: no stay, no exit, no second entry.
  EXPECT_EQ(counter().entered, 1);
  EXPECT_EQ(counter().stayed, 0);
  EXPECT_EQ(counter().exited, 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TriggerZonesTest, AZoneWithEmptyListsIsSpentByThePlayersEntryToo) {
  Move("Player", {20, 0, 0});
  EXPECT_FALSE(ColliderOn("EmptyZone"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TriggerZonesTest, EndMusicStartsSilentAndRisesToPointSixOverThreeSecondsOfGameTime) {
  auto& music = Get<sd::AudioSource>("EndMusic");
  // The rise counts the entering frame's time already.
  const double began = engine().time().time;
  Move("Player", {40, 0, 0});
  EXPECT_FALSE(ColliderOn("MusicZone"));
  EXPECT_TRUE(music.isPlaying());
  EXPECT_LT(music.volume(), 0.01f);  // from silence, not from the source's own 0.9

  // Out-quad: halfway through the time, three quarters of the way up.
  while (engine().time().time < began + 1.5 - 1e-9) Frame();
  EXPECT_NEAR(music.volume(), 0.6f * 0.75f, 0.01f);

  // Paused, the rise holds.
  engine().SetTimeScale(0);
  const float held = music.volume();
  Frames(50);
  EXPECT_EQ(music.volume(), held);
  engine().SetTimeScale(1);

  while (engine().time().time < began + 3.0 - 1e-9) Frame();
  EXPECT_NEAR(music.volume(), 0.6f, 1e-5f);

  // A second entry changes nothing.
  Move("Player", {40, 0, -10});
  Move("Player", {40, 0, 0});
  Frames(5);
  EXPECT_NEAR(music.volume(), 0.6f, 1e-5f);
  int plays = 0;
  for (auto& e : Events("sound"))
    if (e["source"] == "EndMusic" && e["action"] == "play") ++plays;
  EXPECT_EQ(plays, 1);
}

}  // namespace
}  // namespace gameflowtest
