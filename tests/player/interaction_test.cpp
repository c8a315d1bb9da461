// The interaction ray, the crosshair and the interact press, on the lanes of a fixture
// scene that holds the player prefab.
#include "engine/ui/Image.h"
#include "game/Scripts/Player/PlayerManager.h"
#include "game/Scripts/Player/SimpleInteractManager.h"
#include "tests/player/PlayerFixture.h"
#include "tests/player/TestInteractable.h"

namespace playertest {
namespace {

using sd::Vec3;

// Hands out a fresh copy on each call, so a test can add its own settings before the run is built.
RunOptions Lanes() {
  RunOptions options;
  options.scene = kFixtures + "/Interaction.json";
  return options;
}

// The player at lane x, facing +z, after the ray's pass of that frame.
PlayerRun AtLane(float x, RunOptions options = Lanes()) {
  // The two frames before the move let the scene start, and the two after it let the ray run from
  // the new lane.
  PlayerRun run(std::move(options));
  run.Frames(2);
  run.Place({x, 0.02f, 0});
  run.Frames(2);
  return run;
}

// Gives the path of the targeted object, with a null state turned into "" so that "no target" can
// be compared like any other value.
std::string Target(PlayerRun& run) {
  const sd::Json item = run.State("Player", "SimpleInteractManager", "RaycastedInteractiveItem");
  return item.is_null() ? "" : item.get<std::string>();
}

int Presses(PlayerRun& run, const std::string& path) { return run.Get<TestInteractable>(path).presses; }

TEST(InteractionRay, NearestHitTagsTriggersLayersAndReach) {
  struct Case {
    const char* name;
    float x;
    const char* hitObject;  // CurrentRaycastedObject; null for a miss, which keeps the last hit
    const char* target;     // RaycastedInteractiveItem's object, "" for none
    bool inReach;           // the button and the crosshair's interaction look
  };
  // The button and the crosshair follow the tag, while a target also needs the component. That is
  // why the "tagged without a component" row expects the interaction look with an empty target,
  // and why a hit alone, as on the blocker, gives neither.
  const Case cases[] = {
      {"a target in reach", 0, "Lanes/Counter", "Lanes/Counter", true},
      {"an untagged collider in front hides it", 3, "Lanes/Blocker", "", false},
      {"a trigger volume in front hides it", 6, "Lanes/Zone", "", false},
      {"tagged without a component", 9, "Lanes/Plain", "", true},
      {"the tag is looked up on the collider's object", 12, "Lanes/Parent/Part", "", false},
      {"a target around the camera", 15, "Lanes/Near", "Lanes/Near", true},
      {"1.05 m ahead is out of reach", 18, nullptr, "", false},
      {"a layer outside the mask", 21, nullptr, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case, so no target or crosshair state carries over from the lane before.
    PlayerRun run = AtLane(c.x);
    // After a miss the field still holds whatever was hit before the move, so there is no fixed
    // value to compare.
    if (c.hitObject) {
      EXPECT_EQ(run.State("Player", "SimpleInteractManager", "CurrentRaycastedObject"), c.hitObject);
    }
    EXPECT_EQ(Target(run), c.target);
    EXPECT_EQ(run.Flag("Player", "SimpleInteractManager", "isButtonInteractShowing"), c.inReach);
    EXPECT_EQ(run.Flag("Player", "SimpleInteractManager", "PreviousCrosshairState"), c.inReach);
  }
}

TEST(InteractionRay, ALeftClickUsesTheTargetAndNothingElse) {
  PlayerRun run = AtLane(0);
  run.Click();
  run.Frames(1);
  EXPECT_EQ(Presses(run, "Lanes/Counter"), 1);

  run.Place({3, 0.02f, 0});  // behind a blocker
  run.Frames(2);
  run.Click();
  run.Frames(1);
  EXPECT_EQ(Presses(run, "Lanes/Hidden"), 0);
  // Still 1: the counter was dropped as the target once the ray met the blocker, so the click does
  // not fall back on it.
  EXPECT_EQ(Presses(run, "Lanes/Counter"), 1);
}

TEST(InteractionRay, APressActsOnThePreviousFramesTarget) {
  PlayerRun run = AtLane(0);
  // Turning onto the target and clicking in the same frame: the frame's press comes before its ray.
  run.Object("Player").transform().setLocalEulerAngles({0, 180, 0});
  run.Frames(2);
  // Facing away must really have cleared the target, or the next click would prove nothing about
  // the order.
  ASSERT_EQ(Target(run), "");
  run.Object("Player").transform().setLocalEulerAngles({0, 0, 0});
  run.Click();
  run.Frames(1);
  // The press ran while the target was still empty, and only then did the ray find the counter.
  // The second click therefore counts.
  EXPECT_EQ(Presses(run, "Lanes/Counter"), 0);
  run.Click();
  run.Frames(1);
  EXPECT_EQ(Presses(run, "Lanes/Counter"), 1);

  // Turning away and clicking in the same frame still uses the target seen last frame.
  run.Object("Player").transform().setLocalEulerAngles({0, 180, 0});
  run.Click();
  run.Frames(1);
  EXPECT_EQ(Presses(run, "Lanes/Counter"), 2);
  // The ray has run after the press and already cleared the target.
  EXPECT_EQ(Target(run), "");
}

TEST(InteractionRay, KeepsWorkingWhilePausedOrFrozen) {
  for (bool pause : {true, false}) {
    SCOPED_TRACE(pause ? "paused" : "frozen");
    // Lane 9 offers no target, so the counter seen later can only have been found during the pause
    // or freeze.
    PlayerRun run = AtLane(9);
    if (pause)
      run.engine().SetTimeScale(0);
    else
      run.Get<PlayerManager>("Player").SetPlayerMovement(false);
    run.Place({0, 0.02f, 0});
    run.Frames(2);
    EXPECT_EQ(Target(run), "Lanes/Counter");
    run.Click();
    run.Frames(1);
    EXPECT_EQ(Presses(run, "Lanes/Counter"), 1);
  }
}

TEST(Crosshair, SwapsSpriteAtOnceAndScalesOverAFifthOfASecond) {
  // The target on lane 18 is out of reach, so the crosshair starts with its plain sprite at scale
  // 1.
  PlayerRun run = AtLane(18);
  auto& crosshair = run.Get<sd::Image>("Player/HUD/Crosshair");
  sd::Transform& scale = run.Object("Player/HUD/Crosshair").transform();
  EXPECT_EQ(crosshair.sprite.asset(), "sprites/crosshair_circle.png");
  EXPECT_EQ(scale.localScale(), Vec3(1, 1, 1));

  run.Place({0, 0.02f, 0});
  run.Frames(1);
  EXPECT_EQ(crosshair.sprite.asset(), "sprites/crosshair_circle_interaction.png");
  run.Frames(6);
  // Checked once on its way, 7 frames after the move, and again at 15 frames, when it must have
  // landed on exactly 4.
  EXPECT_GT(scale.localScale().x, 1);
  EXPECT_LT(scale.localScale().x, 4);
  run.Frames(8);
  EXPECT_EQ(scale.localScale(), Vec3(4, 4, 4));

  // On and off again within 0.2 s ends at the latest state's scale.
  run.Place({18, 0.02f, 0});
  run.Frames(3);
  run.Place({0, 0.02f, 0});
  run.Frames(3);
  run.Place({18, 0.02f, 0});
  // Three frames are shorter than the animation, so each change starts while the one before is
  // still running. The 30 frames here give them all time to end, and an older one finishing late
  // may not win.
  run.Frames(30);
  EXPECT_EQ(crosshair.sprite.asset(), "sprites/crosshair_circle.png");
  EXPECT_EQ(scale.localScale(), Vec3(1, 1, 1));
}

TEST(Crosshair, WhilePausedTheSpriteChangesAndTheScaleWaits) {
  PlayerRun run = AtLane(18);
  run.engine().SetTimeScale(0);
  run.Place({0, 0.02f, 0});
  run.Frames(30);
  EXPECT_EQ(run.Get<sd::Image>("Player/HUD/Crosshair").sprite.asset(), "sprites/crosshair_circle_interaction.png");
  // Twice as many frames as the 15 that are enough below, and still no change: the animation runs
  // on game time, while the sprite does not wait for it.
  EXPECT_EQ(run.Object("Player/HUD/Crosshair").transform().localScale(), Vec3(1, 1, 1));
  run.engine().SetTimeScale(1);
  run.Frames(15);
  EXPECT_EQ(run.Object("Player/HUD/Crosshair").transform().localScale(), Vec3(4, 4, 4));
}

TEST(InteractionRay, DebugLinesNameEveryHitCollider) {
  RunOptions options = Lanes();
  options.beforeStart = [](sd::Engine& e) {
    // Set before the start, so the line is logged from the first ray on.
    e.Find("Player")->GetComponent<SimpleInteractManager>()->isDebugInteraction = true;
  };
  PlayerRun run = AtLane(3, options);
  // Leaves the lines logged during AtLane out of the count; the three frames below then give three
  // lines, one for each frame.
  run.Mark();
  run.Frames(3);
  const auto logs = run.Events("log");
  ASSERT_EQ(logs.size(), 3u);
  // The text is the bare object name and the context its full path. The blocker is logged although
  // it is no valid target.
  EXPECT_EQ(logs[0]["text"], "Blocker");
  EXPECT_EQ(logs[0]["context"], "Lanes/Blocker");
}

}  // namespace
}  // namespace playertest
