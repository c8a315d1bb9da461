// The game scene's start: the fade in and the game music one frame after the game
// manager starts, the player frozen at the spawn point and freed 2 s and one frame after
// that start, then the pause button and, 3 s later, landing sounds.
#include "engine/audio/AudioSource.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"
#include "tests/gameflow/FlowFixture.h"

namespace gameflowtest {
namespace {

// What the player and the interface show in one frame.
struct PlayerFrame {
  long long frame;
  bool canMove, canLook, canLand;
};

class GameStartTest : public FlowTest {
 protected:
  void StartGame(bool editor = false) {
    sd::RunSettings settings = Settings("Game", kGame);
    settings.engine.editor = editor;
    Start(std::move(settings));
  }
  // Runs until `last`, noting the player's switches after each frame.
  std::vector<PlayerFrame> RunTo(long long last) {
    std::vector<PlayerFrame> out;
    while (frame() < last) {
      Frame();
      const sd::TraceJson body = StateOf("Player", "PlayerMovement"), look = StateOf("Player", "MouseLook");
      out.push_back({frame(), body["canMove"], look["canLook"], body["CanPlayLandingAudio"]});
    }
    return out;
  }
  // The first frame from which `pick` holds in every later frame.
  static long long From(const std::vector<PlayerFrame>& frames, bool PlayerFrame::*pick) {
    long long since = -1;
    for (auto& f : frames) {
      if (!(f.*pick)) since = -1;
      else if (since < 0) since = f.frame;
    }
    return since;
  }
  bool ControllerSwitchedIn(long long f) {
    for (auto& e : Events("active"))
      if (e["frame"] == f && e["object"] == "Player" && e["component"] == "CharacterController") return true;
    return false;
  }
};

TEST_F(GameStartTest, TheManagersCreationMarksTheGameStateInGame) {
  GlobalVariablesManager::CurrentGameState = GameState::Menu;
  StartGame();
  EXPECT_EQ(GlobalVariablesManager::CurrentGameState, GameState::InGame);
}

TEST_F(GameStartTest, SpawnsTheFrozenPlayerThenFreesItTwoSecondsAndAFrameAfterTheStart) {
  StartGame();
  // The scene left the player elsewhere, and the menu's ambience is still playing.
  Object("Player").transform().setPosition({3, 0.1f, 4});
  Object("Level/SpawnStart").transform().setEulerAngles({0, 30, 0});
  Frame();  // the game manager starts
  const long long started = frame();
  Get<sd::AudioSource>("AudioManager/Menu_Cave").Play();

  const std::vector<PlayerFrame> frames = RunTo(started + 400);
  const long long next = started + 1;
  const long long freed = started + 121;  // 2 s of 1/60 s frames after the frame that follows the start

  EXPECT_EQ(FramesWhere([](auto& e) { return e["event"] == "sound" && e["source"] == "AudioManager/MusicInGame" && e["action"] == "play"; }),
            std::vector<long long>{next});
  EXPECT_EQ(FramesWhere([](auto& e) { return e["event"] == "sound" && e["source"] == "AudioManager/Menu_Cave" && e["action"] == "stop"; }),
            std::vector<long long>{next});
  // The first fade in hides the overlay 1.2 s of real time after it begins.
  EXPECT_EQ(ShownAt("FadeManager/FadeNoir", false), std::vector<long long>{next + 72});
  EXPECT_TRUE(ControllerSwitchedIn(next));

  EXPECT_EQ(From(frames, &PlayerFrame::canMove), freed);
  EXPECT_EQ(From(frames, &PlayerFrame::canLook), freed);
  EXPECT_EQ(ShownAt("Canvas_Pause/Button_Pause"), std::vector<long long>{freed});
  EXPECT_EQ(From(frames, &PlayerFrame::canLand), freed + 180);

  // Placed at the spawn point, facing its way, and looking on from there.
  const sd::Vec3 at = Object("Player").transform().position(), spawn = Object("Level/SpawnStart").transform().position();
  EXPECT_NEAR(at.x, spawn.x, 1e-4f);
  EXPECT_NEAR(at.z, spawn.z, 1e-4f);
  EXPECT_NEAR(Object("Player").transform().eulerAngles().y, 30.0f, 0.01f);
  EXPECT_NEAR(StateOf("Player", "MouseLook")["yaw"].get<float>(), 30.0f, 0.01f);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

struct DebugStart {
  const char* name;
  bool sceneView;
  bool editor;
  bool controllerSwitched;  // off and on again in the frame after the start
};
void PrintTo(const DebugStart& c, std::ostream* os) { *os << c.name; }

class DebugStartTest : public GameStartTest, public ::testing::WithParamInterface<DebugStart> {};

TEST_P(DebugStartTest, FreesThePlayerWhereTheSceneLeftItOneFrameAfterTheStart) {
  const DebugStart& c = GetParam();
  StartGame(c.editor);
  GameManager& manager = Get<GameManager>("GameManager");
  manager.UseDebug = true;
  manager.PlayFromSceneViewPosition = c.sceneView;
  const sd::Vec3 left{2, 0.1f, 6};
  Object("Player").transform().setPosition(left);
  Frame();
  const long long started = frame();

  const std::vector<PlayerFrame> frames = RunTo(started + 400);
  EXPECT_EQ(From(frames, &PlayerFrame::canMove), started + 1);
  EXPECT_EQ(ControllerSwitchedIn(started + 1), c.controllerSwitched);
  // The pause button still waits a frame and 2 s more; landing sounds 3 s after that.
  EXPECT_EQ(ShownAt("Canvas_Pause/Button_Pause"), std::vector<long long>{started + 122});
  EXPECT_EQ(From(frames, &PlayerFrame::canLand), started + 122 + 180);
  EXPECT_NEAR(Object("Player").transform().position().x, left.x, 1e-4f);
  EXPECT_NEAR(Object("Player").transform().position().z, left.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Paths, DebugStartTest,
                         ::testing::Values(DebugStart{"WhereTheSceneSays", false, false, false},
                                           DebugStart{"SceneViewInTheEditor", true, true, true},
                                           DebugStart{"SceneViewOutsideTheEditor", true, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gameflowtest
