// The reverb zones, the robot's head rig, the floating prop, the mirror camera and the
// delayed sounds.
#include <cmath>

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerParameters.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/Autres/FloatyToy.h"
#include "game/Scripts/Autres/Robot.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

// One physics step a frame.
constexpr double kStep = 0.02;

class PropsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    sd::RunSettings settings = Level("Props.json");
    settings.step = kStep;
    Start(std::move(settings));
  }
};

class ReverbZoneTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    Frame();
  }
  // Puts a body somewhere and lets the snapshot's half-second transition end.
  void Move(const std::string& body, sd::Vec3 to) {
    Object(body).transform().setPosition(to);
    Frames(30);
  }
  float Reverb() const {
    return AudioManager::instance->AudioMixerSnapshot_HighReverb->audioMixer().value(sd::MixerParameter::ReverbLevel);
  }
  float ReverbOf(sd::Ref<sd::AudioMixerSnapshot> snapshot) const {
    return snapshot->values()[static_cast<size_t>(sd::MixerParameter::ReverbLevel)];
  }
  float high() const { return ReverbOf(AudioManager::instance->AudioMixerSnapshot_HighReverb); }
  float low() const { return ReverbOf(AudioManager::instance->AudioMixerSnapshot_LowReverb); }
};

TEST_F(ReverbZoneTest, OnlyThePlayersBodySwitchesTheSnapshot) {
  ASSERT_NE(high(), low());
  ASSERT_FLOAT_EQ(Reverb(), low());
  Move("Other", {0, 0, 0});
  EXPECT_FLOAT_EQ(Reverb(), low());
  Move("Other", {0, 0, -20});
  Move("Other", {20, 0, 0});
  Move("Other", {0, 0, -20});
  EXPECT_FLOAT_EQ(Reverb(), low());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ReverbZoneTest, EntrySelectsTheZonesSnapshotAndExitTheOtherOneEveryTime) {
  struct Step {
    const char* what;
    sd::Vec3 to;
    bool high;
  };
  const Step steps[] = {
      {"into the low zone, already low", {20, 0, 0}, false},
      // The exit does not restore what was active before the entry.
      {"out of the low zone", {20, 0, -10}, true},
      {"into the high zone", {0, 0, 0}, true},
      {"out of the high zone", {0, 0, -10}, false},
      {"into the high zone again", {0, 0, 0}, true},
      {"out again", {0, 0, -10}, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Move("Player", s.to);
    EXPECT_FLOAT_EQ(Reverb(), s.high ? high() : low());
  }
  EXPECT_TRUE(Get<sd::Collider>("Zone_HighReverb").enabled());
  EXPECT_TRUE(Get<sd::Collider>("Zone_LowReverb").enabled());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ReverbZoneTest, WithoutTheAudioServiceTheZoneFailsWithTheEnginesError) {
  engine().Destroy(Object("AudioManager"));
  Frame();
  Move("Player", {0, 0, 0});
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("OnTriggerEvents_Reverb"), std::string::npos) << Errors()[0];
}

class RobotTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    Frame();
  }
  Robot& robot() { return Get<Robot>("Robot"); }
  float weight() { return Get<sd::Rig>("Robot/Rig").weight; }
  bool looking() { return StateOf("Robot", "Robot")["isLookingAtPlayer"].get<bool>(); }
};

TEST_F(RobotTest, StartsOffAndBlendsOnlyWhenAllowed) {
  EXPECT_EQ(weight(), 0);  // the scene's rig starts at full weight
  robot().EnableRig();
  Frames(20);
  EXPECT_EQ(weight(), 0);
  EXPECT_FALSE(looking());

  robot().SetCanLookAtPlayer(true);
  robot().EnableRig();
  EXPECT_TRUE(looking());
  Frames(5);  // halfway through 0.2 s, out-quad: three quarters of the way
  EXPECT_NEAR(weight(), 0.75f, 1e-4f);
  Frames(5);
  EXPECT_NEAR(weight(), 1, 1e-5f);

  // A second enable while looking does not replay the blend from 0.
  robot().EnableRig();
  EXPECT_NEAR(weight(), 1, 1e-5f);

  // Disallowed while looking: the head keeps looking and a disable does nothing.
  robot().SetCanLookAtPlayer(false);
  robot().DisableRig();
  Frames(20);
  EXPECT_NEAR(weight(), 1, 1e-5f);
  EXPECT_TRUE(looking());

  robot().SetCanLookAtPlayer(true);
  robot().DisableRig();
  Frames(10);
  EXPECT_NEAR(weight(), 0, 1e-5f);
  EXPECT_FALSE(looking());
  robot().DisableRig();  // not looking: nothing
  EXPECT_FALSE(looking());
}

TEST_F(RobotTest, EachBlendReplaysFromTheWeightItFirstStartedFrom) {
  robot().SetCanLookAtPlayer(true);
  robot().EnableRig();
  Frames(5);
  const float midway = weight();
  ASSERT_GT(midway, 0.5f);
  // The disable neither stops nor waits for the enable: it starts from the weight now.
  robot().DisableRig();
  EXPECT_EQ(weight(), midway);
  Frames(10);
  EXPECT_NEAR(weight(), 0, 1e-5f);

  robot().EnableRig();
  EXPECT_EQ(weight(), 0);
  Frames(10);
  EXPECT_NEAR(weight(), 1, 1e-5f);
  // Later disables replay from the weight the first one started from.
  robot().DisableRig();
  EXPECT_EQ(weight(), midway);
}

TEST_F(RobotTest, BlendsHoldWhileTheGameIsPaused) {
  robot().SetCanLookAtPlayer(true);
  robot().EnableRig();
  Frames(5);
  engine().SetTimeScale(0);
  const float held = weight();
  Frames(30);
  EXPECT_EQ(weight(), held);
  engine().SetTimeScale(1);
  Frames(5);
  EXPECT_NEAR(weight(), 1, 1e-5f);
}

// Where the prop should be at clock time t, from its rest pose and its values.
sd::Vec3 Expected(const FloatyToy& toy, sd::Vec3 rest, double t) {
  return rest + sd::Vec3{toy.positionAmplitude * static_cast<float>(std::sin(toy.movementSpeed * t)),
                         toy.verticalAmplitude * static_cast<float>(std::sin(toy.verticalSpeed * t)),
                         toy.positionAmplitude * static_cast<float>(std::cos(toy.movementSpeed * t))};
}

TEST_F(PropsTest, AFloatingPropFollowsTheGameClockAboutItsRestPose) {
  const sd::Vec3 rest{3, 1, 2};
  const sd::Quat restRotation = sd::EulerToQuat({0, 30, 0});
  // Paused from the first frame, the clock stays at 0: the prop jumps A along +z.
  engine().SetTimeScale(0);
  Frame();
  const FloatyToy& toy = Get<FloatyToy>("Toy");
  const sd::Transform& at = Object("Toy").transform();
  EXPECT_NEAR(glm::distance(at.position(), rest + sd::Vec3{0, 0, 0.1f}), 0, 1e-6f);
  // The tilt at t = 0 is 1 degree about the prop's own z axis.
  const sd::Quat tilt0 = restRotation * sd::EulerToQuat({0, 0, 1});
  EXPECT_NEAR(std::abs(glm::dot(at.rotation(), tilt0)), 1, 1e-6f);
  Frames(10);
  EXPECT_NEAR(glm::distance(at.position(), rest + sd::Vec3{0, 0, 0.1f}), 0, 1e-6f);

  engine().SetTimeScale(1);
  Frames(157);  // 3.14 s of game time
  const double t = engine().time().time;
  ASSERT_NEAR(t, 3.14, 1e-6);
  EXPECT_NEAR(glm::distance(at.position(), Expected(toy, rest, t)), 0, 1e-5f);
  const sd::Vec3 angles{static_cast<float>(std::sin(0.2 * t)), 0, static_cast<float>(std::cos(0.2 * t))};
  EXPECT_NEAR(std::abs(glm::dot(at.rotation(), restRotation * sd::EulerToQuat(angles))), 1, 1e-6f);
  // Moving it by other means is undone on the next frame.
  Object("Toy").transform().setPosition({0, 0, 0});
  Frame();
  EXPECT_NEAR(glm::distance(at.position(), Expected(toy, rest, engine().time().time)), 0, 1e-5f);
}

TEST_F(PropsTest, TheMirrorCameraStaysAtTheReflectionThroughTheMirrorsCentre) {
  Frame();
  const sd::Transform& mirrorCamera = Object("MirrorCamera").transform();
  EXPECT_NEAR(glm::distance(mirrorCamera.position(), sd::Vec3(0, 1.3f, 13)), 0, 1e-5f);
  EXPECT_NEAR(mirrorCamera.eulerAngles().y, 180, 1e-3f);

  Object("Camera").transform().setPosition({1, 1.7f, -3});
  Frame();
  EXPECT_NEAR(glm::distance(mirrorCamera.position(), sd::Vec3(-1, 1.3f, 13)), 0, 1e-5f);

  Object("Camera").transform().setPosition({0, 1.5f, 5});
  Frame();
  EXPECT_NEAR(glm::distance(mirrorCamera.position(), sd::Vec3(0, 1.5f, 5)), 0, 1e-5f);
  EXPECT_NEAR(mirrorCamera.eulerAngles().y, 180, 1e-3f);
}

TEST_F(PropsTest, ADelayedLoopLogsAtCreationAndSoundsAfterItsDelayOfGameTime) {
  const auto logged = FramesWhere([](auto& e) { return e["event"] == "log" && e["text"] == "PlayWithDelay()"; });
  EXPECT_EQ(logged, (std::vector<long long>{0, 0}));
  Frames(60);
  engine().SetTimeScale(0);  // a pause after the drip has started delays the hum
  Frames(100);
  engine().SetTimeScale(1);
  RunTo(300);

  ASSERT_EQ(SoundFrames("Drip").size(), 1u);
  EXPECT_EQ(SoundFrames("Drip")[0], 50);  // 1 s of 0.02-s frames
  ASSERT_EQ(SoundFrames("Hum").size(), 1u);
  EXPECT_EQ(SoundFrames("Hum")[0], 100 + 125);
  EXPECT_NEAR(ClockAt(SoundFrames("Hum")[0]), 2.5, 1e-4);
  EXPECT_TRUE(Get<sd::AudioSource>("Drip").isPlaying());
  EXPECT_TRUE(Get<sd::AudioSource>("Drip").loop());
}

}  // namespace
}  // namespace leveltest
