// The end of the game by the end zone: freeze, fade, the finished-once key, the end screen
// and its animation, the review hand-off until one has run to its end, the end buttons
// 8 s and two frames after the end begins, and leaving by play again or quit.
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/save/SaveStore.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"
#include "tests/gameflow/FlowFixture.h"

namespace gameflowtest {
namespace {

// The zone order matters: the music needs 180 frames to rise, so entering at 150 brings it to full
// volume at 330, while the end screen opens only at 380.
constexpr long long kMusicZoneFrame = 150;  // the player walks into the end music's zone
constexpr long long kEndFrame = 200;        // and into the end zone
// 482 frames at 60 a second, so an end beginning at frame 200 shows its buttons at 682.
constexpr long long kButtonsAfter = 8 * 60 + 2;
// The button paths live at namespace scope because the Leave parameters keep pointers to them.
const std::string kPlayAgain = "Canvas_EndGame/EndGame_Buttons/Button_PlayAgain";
const std::string kQuit = "Canvas_EndGame/EndGame_Buttons/Button_QuitToMenu";

// Builds one step as JSON text, without a separator, so callers join steps with commas. Only z
// varies: Place(200, 36) puts the player at [0, 0.1, 36.000000] on frame 200.
std::string Place(long long frame, float z) {
  return "{\"frame\": " + std::to_string(frame) + ", \"place\": {\"object\": \"Player\", \"position\": [0, 0.1, " +
         std::to_string(z) + "]}}";
}
// The path goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string TapStep(long long frame, const std::string& path) {
  return "{\"frame\": " + std::to_string(frame) + ", \"tap\": \"" + path + "\"}";
}

// The queries below return the frames of matching trace events. Comparing the whole list with a
// single frame therefore checks both when something happened and that it happened just once.
class GameEndTest : public FlowTest {
 protected:
  // Starts the game scene with the player reaching the end zone, then these steps.
  void Play(const std::string& moreSteps = "", int reviewFrames = 1) {
    sd::RunSettings settings = Settings("Game", kGame);
    settings.services.reviewFrames = reviewFrames;
    std::string steps = Place(kMusicZoneFrame, 29) + "," + Place(kEndFrame, 36);
    // The steps passed in need commas between them but none in front; skipping an empty string
    // keeps a trailing comma out of the JSON.
    if (!moreSteps.empty()) steps += "," + moreSteps;
    Start(std::move(settings), testsupport::Steps(steps));
  }
  std::vector<long long> Saves(const std::string& key) const {
    // The default stands in for a missing key, so save events without one are passed over.
    return FramesWhere([&](auto& e) { return e["event"] == "save" && e.value("key", "") == key; });
  }
  std::vector<long long> Logged(const std::string& text) const {
    return FramesWhere([&](auto& e) { return e["event"] == "log" && e["text"] == text; });
  }
  std::vector<long long> Loaded(const std::string& scene) const {
    return FramesWhere([&](auto& e) { return e["event"] == "scene" && e["name"] == scene; });
  }
};

TEST_F(GameEndTest, RunsItsStepsOnTimeAndTheEndButtonsComeEightSecondsAndTwoFramesLater) {
  Play();
  RunTo(kEndFrame);
  const long long e = kEndFrame;
  EXPECT_EQ(Saves("hasAlready_FinishedTheGame_Once"), std::vector<long long>{e});
  EXPECT_FALSE(StateOf("Player", "PlayerMovement")["canMove"].get<bool>());
  EXPECT_FALSE(StateOf("Player", "MouseLook")["canLook"].get<bool>());
  EXPECT_EQ(ShownAt("Canvas_Pause", false), std::vector<long long>{e});
  // Taking the last entry allows for the button having been hidden earlier in the run.
  EXPECT_EQ(ShownAt("Canvas_Pause/Button_Pause", false).back(), e);
  EXPECT_EQ(ShownAt("Player/HUD", false), std::vector<long long>{e});
  EXPECT_EQ(ShownAt("FadeManager/FadeNoir").back(), e);
  EXPECT_FALSE(Get<sd::Collider>("Level/Zone_End").enabled());
  // The flag keeps the value loaded when the scene started.
  EXPECT_FALSE(GameManager::instance->Get_hasAlreadyFinishedTheGameOnce());

  // The end music has risen to 0.6 over its 3 s since the player crossed its zone.
  RunTo(kMusicZoneFrame + 180);
  EXPECT_NEAR(Get<sd::AudioSource>("EndMusic").volume(), 0.6f, 1e-4f);

  RunTo(e + 180);
  EXPECT_EQ(ShownAt("Canvas_EndGame"), std::vector<long long>{e + 180});
  // The filter ignores the value, so this also requires that the component was switched just once,
  // in either direction, up to now.
  EXPECT_EQ(FramesWhere([](auto& x) { return x["event"] == "active" && x.value("component", "") == "VolumetricAudioSource"; }),
            std::vector<long long>{e + 180});
  // The congratulations grow from nothing.
  EXPECT_LT(Object("Canvas_EndGame/CongratulationsText").transform().localScale().x, 0.1f);
  RunTo(e + 250);
  EXPECT_NEAR(Object("Canvas_EndGame/CongratulationsText").transform().localScale().x, 1.0f, 1e-4f);

  // Five spare frames bring the review's end, at 683, into the trace and would expose a repeated
  // event shortly after.
  RunTo(e + kButtonsAfter + 5);
  EXPECT_EQ(Logged("ShowInAppReviewIfPossible() START"), std::vector<long long>{e + kButtonsAfter - 1});
  EXPECT_EQ(ShownAt("Canvas_EndGame/EndGame_Buttons"), std::vector<long long>{e + kButtonsAfter});
  EXPECT_EQ(ShownAt("CrossPromotionManager/Canvas_CrossPromotion/Button_MoreVostrelGamesEndGame"),
            std::vector<long long>{e + kButtonsAfter});
  // The store answers the request and closes its prompt a frame each.
  EXPECT_EQ(Logged("ShowInAppReviewIfPossible() END"), std::vector<long long>{e + kButtonsAfter + 1});
  // The key is saved in the frame the review ends, not when it is requested.
  EXPECT_EQ(Saves("InAppReviewPopupAlreadyShown"), std::vector<long long>{e + kButtonsAfter + 1});
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GameEndTest, TheEndZoneFiresOnceForThePlayer) {
  // The player steps out to z 20 at frame 210 and back in at 220, while the first end is still
  // running.
  Play(Place(kEndFrame + 10, 20) + "," + Place(kEndFrame + 20, 36));
  // A second end begun at 220 would bring its buttons at 220 + 482 = 702, which is the last frame
  // run here.
  RunTo(kEndFrame + kButtonsAfter + 20);
  EXPECT_EQ(Saves("hasAlready_FinishedTheGame_Once"), std::vector<long long>{kEndFrame});
  EXPECT_EQ(ShownAt("Canvas_EndGame/EndGame_Buttons").size(), 1u);
}

TEST_F(GameEndTest, TwoEndsRunSideBySideWithoutCancellingEachOther) {
  // Calls the end directly, since walking into the zone again would not start a second one.
  Play("{\"frame\": " + std::to_string(kEndFrame + 10) +
       ", \"call\": {\"object\": \"GameManager\", \"component\": \"GameManager\", \"op\": \"DebugEndGame\"}}");
  RunTo(kEndFrame + 10);
  EXPECT_EQ(Saves("hasAlready_FinishedTheGame_Once"), (std::vector<long long>{kEndFrame, kEndFrame + 10}));
  // The second end restarts the congratulations 10 frames after the first did.
  const sd::Transform& text = Object("Canvas_EndGame/CongratulationsText").transform();
  // The first end started the text at 380, so at 389 it has grown for nine frames; the next frame
  // is where the second end sets it back.
  RunTo(kEndFrame + 189);
  EXPECT_GT(text.localScale().x, 0.1f);
  Frame();
  EXPECT_LT(text.localScale().x, 0.1f);
  RunTo(kEndFrame + kButtonsAfter + 20);
  // The second end reaches its own button step at 692, within this run, yet the buttons are
  // recorded as shown only at 682.
  EXPECT_EQ(ShownAt("Canvas_EndGame/EndGame_Buttons"), std::vector<long long>{kEndFrame + kButtonsAfter});
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GameEndTest, AReviewAlreadyShownIsNotRequestedAgain) {
  // The temporary stream closes at the end of this statement, so the file is complete before Play
  // starts the engine.
  std::ofstream(dataDir() / "save.json") << R"({"InAppReviewPopupAlreadyShown": true})";
  Play();
  RunTo(kEndFrame + kButtonsAfter + 20);
  EXPECT_TRUE(Logged("ShowInAppReviewIfPossible() START").empty());
  EXPECT_TRUE(ServiceCalls("review").empty());
  // The buttons keep their time even when no review is requested.
  EXPECT_EQ(ShownAt("Canvas_EndGame/EndGame_Buttons"), std::vector<long long>{kEndFrame + kButtonsAfter});
}

struct Leave {
  const char* name;
  const std::string* button;
  const char* scene;
  GameState state;
};
// GoogleTest finds this by its name and signature and prints the case's name instead of its raw
// bytes.
void PrintTo(const Leave& c, std::ostream* os) { *os << c.name; }

// The fixture already brings the GoogleTest base, so only the parameter interface is added.
class GameLeaveTest : public GameEndTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(GameLeaveTest, HidesTheButtonsFadesOutAndLoadsItsSceneThreeSecondsLater) {
  const Leave& c = GetParam();
  const long long click = kEndFrame + kButtonsAfter + 10;
  Play(TapStep(click, *c.button));
  RunTo(click);
  EXPECT_EQ(FramesWhere([](auto& e) { return e["event"] == "sound" && e["source"] == "GameManager" && e["action"] == "oneshot"; }),
            std::vector<long long>{click});
  EXPECT_EQ(ShownAt("Canvas_EndGame/EndGame_Buttons", false).back(), click);
  EXPECT_EQ(ShownAt("CrossPromotionManager/Canvas_CrossPromotion/Button_MoreVostrelGamesEndGame", false).back(), click);
  EXPECT_EQ(ShownAt("FadeManager/FadeNoir").back(), click);

  // The end music fades on game time without being stopped.
  RunTo(click + 90);
  // 90 frames are 1.5 s after the click, when a quarter of 0.6 is left: 0.15.
  EXPECT_NEAR(Get<sd::AudioSource>("EndMusic").volume(), 0.6f * 0.25f, 0.01f);
  EXPECT_TRUE(Get<sd::AudioSource>("EndMusic").isPlaying());
  RunTo(click + 181);
  // Play again loads a scene that was already loaded at the start, so only the last load is
  // compared.
  EXPECT_EQ(Loaded(c.scene).back(), click + 180);
  EXPECT_TRUE(FramesWhere([](auto& e) { return e["event"] == "sound" && e["source"] == "EndMusic" && e["action"] == "stop"; }).empty());
  EXPECT_EQ(GlobalVariablesManager::CurrentGameState, c.state);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The names become test name suffixes, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Buttons, GameLeaveTest,
                         ::testing::Values(Leave{"PlayAgain", &kPlayAgain, "Game", GameState::InGame},
                                           Leave{"QuitToMenu", &kQuit, "Menu", GameState::Menu}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameEndTest, LeavingBeforeTheReviewHasEndedLeavesItsKeyUnsavedAndTheNextEndAsksAgain) {
  const long long click = kEndFrame + kButtonsAfter + 10;
  // The click at 692 reloads the scene at 872. The player is placed in the end zone 150 frames
  // later, after the replay's opening freeze of about two seconds.
  const long long replayed = click + 180;
  // The store never answers within the run.
  Play(TapStep(click, kPlayAgain) + "," + Place(replayed + 150, 36), 100000);
  RunTo(replayed + 1);
  EXPECT_EQ(Loaded("Game").size(), 2u);
  // The replayed scene knows the game has been finished once.
  EXPECT_TRUE(GameManager::instance->Get_hasAlreadyFinishedTheGameOnce());
  RunTo(replayed + 150 + kButtonsAfter + 5);

  EXPECT_TRUE(Saves("InAppReviewPopupAlreadyShown").empty());
  EXPECT_TRUE(Logged("ShowInAppReviewIfPossible() END").empty());
  // With the key never saved, the second end, at 1022, starts a request of its own.
  EXPECT_EQ(Logged("ShowInAppReviewIfPossible() START").size(), 2u);
  std::vector<std::string> requests;
  for (auto& call : ServiceCalls("review"))
    if (call == "RequestReviewFlow") requests.push_back(call);
  EXPECT_EQ(requests.size(), 2u);
  // Reading the file itself shows what would outlive the run, beyond the save events in the trace.
  std::ifstream saved(dataDir() / "save.json");
  const sd::TraceJson file = sd::TraceJson::parse(saved);
  EXPECT_EQ(file["hasAlready_FinishedTheGame_Once"], true);
  EXPECT_FALSE(file.contains("InAppReviewPopupAlreadyShown"));
}

}  // namespace
}  // namespace gameflowtest
