// The audio service: music starts and fades on scaled time, ducking, the interface
// sounds and the reverb snapshots.
#include <gtest/gtest.h>

#include <functional>

#include "game/Scripts/Managers/AudioManager.h"
#include "tests/gameflow/FlowRun.h"

namespace gameflowtest {
namespace {

constexpr double kFrame = FlowRun::kStep;

TEST(MusicFades, HoldWhileTheTimeScaleIsZeroAndGoOnWhenItReturns) {
  struct Case {
    const char* source;
    std::function<void()> start;
    std::function<void()> stopOverOneSecond;
  };
  // The menu stop takes no duration while the in-game stop is given 1; the checks below expect
  // both to last one second of scaled time.
  const Case cases[] = {
      {"AudioManager/MusicInGame", [] { AudioManager::instance->PlayMusic_InGame(); },
       [] { AudioManager::instance->StopMusic_InGame(1); }},
      {"AudioManager/MusicMenu", [] { AudioManager::instance->PlayMusic_Menu(); },
       [] { AudioManager::instance->StopMusic_Menu(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    FlowRun run("Services");
    run.Frames(1);
    c.start();
    // The fade-in must be over by 0.5 seconds, so that the stop begins from a known full volume.
    run.RunUntil(0.5);
    sd::AudioSource& music = run.Get<sd::AudioSource>(c.source);
    ASSERT_FLOAT_EQ(music.volume(), 1);

    run.engine().SetTimeScale(0);
    c.stopOverOneSecond();
    // Two seconds of real time pass at scale zero, twice the length of the fade. A fade on
    // unscaled time would have stopped the source by now.
    run.RunUntil(2.5);
    EXPECT_FLOAT_EQ(music.volume(), 1);
    EXPECT_TRUE(music.isPlaying());

    run.engine().SetTimeScale(1);
    // The stop event's "t" is compared with scaled time, so the reference is taken from the same
    // clock: the stop has to fall at resumed + 1, within two frames.
    const double resumed = run.engine().time().time;
    // RunUntil takes real time: 3 is 0.5 seconds after the scale returned at 2.5, so the volume
    // must be below half midway through the fade. At 3.6, 1.1 seconds after the return, the fade
    // must be over.
    run.RunUntil(3);
    EXPECT_GT(music.volume(), 0);
    EXPECT_LT(music.volume(), 0.5f);
    run.RunUntil(3.6);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_NEAR(run.First("sound", {{"action", "stop"}, {"source", c.source}})["t"].get<double>(), resumed + 1, 2 * kFrame);
  }
}

TEST(MusicInGame, StartsFromSilenceAndIgnoresAStartWhilePlaying) {
  FlowRun run("Services");
  run.Frames(1);
  sd::AudioSource& music = *AudioManager::instance->MusicInGame;
  AudioManager::instance->PlayMusic_InGame();
  // Read before another frame runs, so the start itself has to set the volume to zero.
  EXPECT_FLOAT_EQ(music.volume(), 0);
  // Three frames must land inside the rise and seven in all must be past its end.
  run.Frames(3);
  EXPECT_GT(music.volume(), 0);
  EXPECT_LT(music.volume(), 1);
  run.Frames(4);
  EXPECT_FLOAT_EQ(music.volume(), 1);

  // A start during a fade-out neither restarts the music nor saves it from stopping.
  AudioManager::instance->StopMusic_InGame(0.5f);
  // The half-second fade-out must still be running after these ten frames, or the next start would
  // meet stopped music and play it again.
  run.Frames(10);
  const float fading = music.volume();
  AudioManager::instance->PlayMusic_InGame();
  EXPECT_FLOAT_EQ(music.volume(), fading);
  // Half a second from here is longer than what is left of the fade, since ten frames of it have
  // already passed.
  run.RunUntil(run.realTime() + 0.5);
  EXPECT_FALSE(music.isPlaying());
  // A single play event in the whole run shows that the second start was ignored.
  EXPECT_EQ(run.Events("sound", {{"action", "play"}, {"source", "AudioManager/MusicInGame"}}).size(), 1u);
}

TEST(MusicMenu, FirstStartKeepsTheSceneVolumeLaterOnesRiseFromSilence) {
  FlowRun run("Services");  // its menu music is set to 0.5
  run.Frames(1);
  sd::AudioSource& music = *AudioManager::instance->MusicMenu;
  AudioManager::instance->PlayMusic_Menu();
  EXPECT_FLOAT_EQ(music.volume(), 0.5f);
  run.Frames(1);
  EXPECT_GT(music.volume(), 0.5f);
  run.Frames(6);
  EXPECT_FLOAT_EQ(music.volume(), 1);

  AudioManager::instance->PlayMusic_Menu();  // playing: nothing happens
  EXPECT_EQ(run.Events("sound", {{"action", "play"}, {"source", "AudioManager/MusicMenu"}}).size(), 1u);
  AudioManager::instance->StopMusic_Menu();
  // The extra 0.05 seconds is a margin over the one-second stop. The source has to be stopped
  // before the next start, because a start while it plays does nothing.
  run.RunUntil(run.realTime() + 1.05);
  ASSERT_FALSE(music.isPlaying());
  AudioManager::instance->PlayMusic_Menu();
  EXPECT_FLOAT_EQ(music.volume(), 0);
  run.Frames(7);
  EXPECT_FLOAT_EQ(music.volume(), 1);
}

TEST(MusicInGame, DucksToAThirdAndComesBackAfterTheDelay) {
  FlowRun run("Services");
  run.Frames(1);
  sd::AudioSource& music = *AudioManager::instance->MusicInGame;
  AudioManager::instance->PlayMusic_InGame();
  run.Frames(10);
  AudioManager::instance->DecreaseVolumeMusic_InGame();
  // The two waits add up to 0.55 seconds: at 0.25 the fall is still under way, and at 0.55 the
  // volume must rest at 0.3 with the source still playing.
  run.RunUntil(run.realTime() + 0.25);
  EXPECT_GT(music.volume(), 0.3f);
  run.RunUntil(run.realTime() + 0.3);
  EXPECT_FLOAT_EQ(music.volume(), 0.3f);
  EXPECT_TRUE(music.isPlaying());

  const double asked = run.realTime();
  AudioManager::instance->IncreaseVolumeMusic_InGame(1);
  // One frame before the one-second delay ends, nothing may have moved. The rise is then caught
  // midway at 1.25 and must be finished at 1.55, about half a second after the delay.
  run.RunUntil(asked + 1 - kFrame);
  EXPECT_FLOAT_EQ(music.volume(), 0.3f);
  run.RunUntil(asked + 1.25);
  EXPECT_GT(music.volume(), 0.3f);
  EXPECT_LT(music.volume(), 1);
  run.RunUntil(asked + 1.55);
  EXPECT_FLOAT_EQ(music.volume(), 1);
}

TEST(InterfaceSounds, EachOperationPlaysItsSourceFromTheStart) {
  // Member function pointers pair each operation with the one source it must play.
  const std::pair<void (AudioManager::*)(), const char*> cases[] = {
      {&AudioManager::Play_Click_Select, "AudioManager/Click_Select"},
      {&AudioManager::Play_Click_Confirm, "AudioManager/Click_Confirm"},
      {&AudioManager::Play_Click_BackCancel, "AudioManager/Click_BackCancel"},
      {&AudioManager::Play_Click_Error, "AudioManager/Click_Error"},
      {&AudioManager::Play_PopupShow, "AudioManager/PopupShow"},
  };
  FlowRun run("Services");
  run.Frames(1);
  for (auto [play, source] : cases) {
    (*AudioManager::instance.*play)();
    (*AudioManager::instance.*play)();  // a second play restarts it
    // Both calls must log a play event, even though the source is already playing at the second.
    EXPECT_EQ(run.Events("sound", {{"action", "play"}, {"source", source}}).size(), 2u) << source;
    EXPECT_TRUE(run.Get<sd::AudioSource>(source).isPlaying()) << source;
  }
  // Five operations called twice give 10; a larger total would mean that one of them also played
  // another source.
  EXPECT_EQ(run.Events("sound", {{"action", "play"}}).size(), 10u);
}

TEST(ChangeReverb, MovesTheMixerToTheSnapshotInHalfASecond) {
  FlowRun run("Services");
  run.Frames(1);
  const sd::AudioMixer& mixer = AudioManager::instance->AudioMixerSnapshot_HighReverb->audioMixer();
  // The expected levels are read from the snapshots themselves, with the enum value as index. The
  // checks between the two levels need low to be smaller than high.
  const float low = AudioManager::instance->AudioMixerSnapshot_LowReverb->values()[static_cast<size_t>(sd::MixerParameter::ReverbLevel)];
  const float high = AudioManager::instance->AudioMixerSnapshot_HighReverb->values()[static_cast<size_t>(sd::MixerParameter::ReverbLevel)];
  ASSERT_FLOAT_EQ(mixer.value(sd::MixerParameter::ReverbLevel), low);

  AudioManager::instance->ChangeReverb(ReverbType::High);
  run.RunUntil(run.realTime() + 0.25);
  EXPECT_GT(mixer.value(sd::MixerParameter::ReverbLevel), low);
  EXPECT_LT(mixer.value(sd::MixerParameter::ReverbLevel), high);
  run.RunUntil(run.realTime() + 0.3);
  EXPECT_FLOAT_EQ(mixer.value(sd::MixerParameter::ReverbLevel), high);

  AudioManager::instance->ChangeReverb(ReverbType::Low);
  run.RunUntil(run.realTime() + 0.55);
  EXPECT_FLOAT_EQ(mixer.value(sd::MixerParameter::ReverbLevel), low);
}

TEST(ChangeReverb, AValueOutsideTheTypeNamesTheParameterAndChangesNothing) {
  // The scenario makes the same bad call at frame 2, so the error is seen on both paths: thrown to
  // the direct caller below, and logged by the engine for the scenario's call.
  FlowRun run("Services", FlowOptions::Steps(R"({"frame": 2, "call": {"object": "AudioManager", "component": "AudioManager", "op": "ChangeReverb", "arg": 2}})"));
  run.Frames(1);
  const sd::AudioMixer& mixer = AudioManager::instance->AudioMixerSnapshot_HighReverb->audioMixer();
  const float before = mixer.value(sd::MixerParameter::ReverbLevel);
  try {
    AudioManager::instance->ChangeReverb(static_cast<ReverbType>(2));
    ADD_FAILURE() << "no error";
  } catch (const sd::ArgumentOutOfRangeError& e) {
    EXPECT_EQ(e.paramName(), "_ReverbType");
    EXPECT_EQ(e.value(), 2);
  }
  // These frames let the scenario's call run and give a wrongly started transition time to show in
  // the mixer.
  run.Frames(40);
  EXPECT_FLOAT_EQ(mixer.value(sd::MixerParameter::ReverbLevel), before);
  ASSERT_EQ(run.Errors().size(), 1u);  // the scenario's call, as a reverb zone's would go
  EXPECT_NE(run.Errors()[0].find("ArgumentOutOfRangeException"), std::string::npos) << run.Errors()[0];
  EXPECT_NE(run.Errors()[0].find("_ReverbType"), std::string::npos) << run.Errors()[0];
}

TEST(AudioManagerFailures, AnUnsetSourceStopsTheCallWithTheNullReferenceError) {
  FlowRun run("Unset");
  // With the manager itself alive, the errors below come from its unset references and not from a
  // missing instance.
  ASSERT_TRUE(AudioManager::instance.alive());
  EXPECT_THROW(AudioManager::instance->Play_Click_Select(), sd::NullReferenceError);
  EXPECT_THROW(AudioManager::instance->StopMusic_Menu(), sd::NullReferenceError);
  EXPECT_THROW(AudioManager::instance->ChangeReverb(ReverbType::Low), sd::NullReferenceError);
}

}  // namespace
}  // namespace gameflowtest
