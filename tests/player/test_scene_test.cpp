// The test scene's start and its load button, and the input manager's action map.
#include "engine/core/Engine.h"
#include "game/Scripts/Autres/TestSceneManager.h"
#include "tests/player/PlayerFixture.h"

namespace playertest {
namespace {

// The freeze shows only between the first frame and the second, so the frames are run one at a
// time; running two at once would miss it.
TEST(TestSceneManager, CapsTheFrameRateAndFreesThePlayerOneFrameAfterItStarts) {
  PlayerRun run;
  run.Frames(1);
  EXPECT_EQ(run.engine().time().targetFrameRate, 60);
  EXPECT_FALSE(run.BodyFlag("canMove")) << "the player starts frozen";
  EXPECT_FALSE(run.Flag("Player", "MouseLook", "canLook"));
  run.Frames(1);
  EXPECT_TRUE(run.BodyFlag("canMove"));
  EXPECT_TRUE(run.Flag("Player", "MouseLook", "canLook"));
}

TEST(TestSceneManager, TheButtonLoadsTheGameScene) {
  PlayerRun run;
  // Two frames take the scene past its frozen start. The button's handler is then called directly,
  // with no pointer involved, and the check is only that a load was asked for.
  run.Frames(2);
  run.Get<TestSceneManager>("TestSceneManager").OnClickButton_LoadGame();
  EXPECT_TRUE(run.engine().sceneLoadPending());
}

TEST(InputManager, EnablesTheInGameMap) {
  PlayerRun run;
  EXPECT_EQ(run.State("Player/InputManager", "InputManager", "InGame_ActionMap"),
            (sd::Json{{"enabled", true}, {"map", "InGame"}}));
}

TEST(InputManager, AnAssetWithoutTheMapIsAWarningNamingTheAsset) {
  const std::string content = kFixtures + "/content";
  testsupport::SceneRun run;
  run.Start(testsupport::Settings("NoInGame", content, content + "/assets/project.json"));
  // The trace is searched as raw JSON text, so the quotes around InGame carry a backslash in the
  // trace itself and need a double escape here.
  EXPECT_NE(run.TraceText().find("\"level\":\"warning\",\"text\":\"InputManager: the action asset input/MenuOnly.json has no map "
                                 "\\\"InGame\\\"; sprint and crouch stay off\""),
            std::string::npos)
      << run.TraceText();
}

}  // namespace
}  // namespace playertest
