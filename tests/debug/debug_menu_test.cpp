// The game scene's debug manager: the Tab and back-quote toggle, the walk through the door
// buttons, the panel and its button, the test buttons, and deleting the saved data.
#include <functional>
#include <optional>
#include <vector>

#include "engine/save/SaveStore.h"
#include "game/Scripts/General/Ladder.h"
#include "tests/debug/DebugFixture.h"

namespace debugtest {
namespace {

using sd::CursorLockMode;
using sd::CursorState;

struct TabCase {
  const char* label;
  Platform platform;
  std::vector<std::vector<const char*>> presses;  // the keys of each press, a frame apart
  bool paused;
  bool out;  // tabbed out afterwards: the player frozen and the cursor shown
  CursorState cursor;
};

const TabCase kTabCases[] = {
    {"TabConfinesTheCursorOutsideTheEditor", {}, {{"Tab"}}, false, true, {CursorLockMode::Confined, true}},
    {"TabFreesTheCursorInTheEditor", {.editor = true}, {{"Tab"}}, false, true, {CursorLockMode::None, true}},
    {"BackQuoteAloneTabsOut", {}, {{"`"}}, false, true, {CursorLockMode::Confined, true}},
    {"TabAgainTabsBack", {}, {{"Tab"}, {"Tab"}}, false, false, {CursorLockMode::Locked, false}},
    {"BackQuoteAfterTabTabsBack", {}, {{"Tab"}, {"`"}}, false, false, {CursorLockMode::Locked, false}},
    {"BothKeysInOneFrameChangeNothing", {}, {{"Tab", "`"}}, false, false, {CursorLockMode::Locked, false}},
    {"WhilePausedTabStillTabsOut", {}, {{"Tab"}}, true, true, {CursorLockMode::Confined, true}},
    // Under touch input the player switch would leave the cursor free; tabbing back locks it.
    {"TouchInputTabsBackToALockedHiddenCursor", {.phone = true}, {{"Tab"}, {"Tab"}}, false, false, {CursorLockMode::Locked, false}},
};

class TabTest : public DebugTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabTest, FreezesThePlayerAndFreesTheCursorOrTheReverse) {
  const TabCase& c = GetParam();
  StartGame(c.platform);
  ASSERT_TRUE(PlayerFree());
  if (c.paused) engine().SetTimeScale(0);
  for (const auto& keys : c.presses) Press(keys);
  EXPECT_EQ(TabbedOut(), c.out);
  EXPECT_EQ(PlayerFree(), !c.out);
  EXPECT_EQ(Cursor(), c.cursor) << sd::EnumName(Cursor().lockState) << (Cursor().visible ? " shown" : " hidden");
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(Keys, TabTest, ::testing::ValuesIn(kTabCases), [](const auto& param) { return std::string(param.param.label); });

// The toggle does not ask why the player is frozen: tabbing out and back frees them.
TEST_F(DebugTest, TabbingOutAndBackFreesThePlayerTheEndScreenOrALadderHolds) {
  struct Hold {
    const char* label;
    std::function<void()> freeze;
    double holdSeconds;
  };
  const Hold holds[] = {
      {"the end screen", [this] { Debug().OnClick_Button_Test6(); }, 4},
      {"a ladder climb", [this] { Get<Ladder>("Level/Ladder").OnInteract(); }, 0.5},
  };
  for (const Hold& hold : holds) {
    StartGame();
    hold.freeze();
    RunUntil(engine().time().realtimeSinceStartup + hold.holdSeconds);
    ASSERT_FALSE(PlayerFree()) << hold.label;
    Press({"Tab"});
    Press({"Tab"});
    EXPECT_TRUE(PlayerFree()) << hold.label;
    EXPECT_FALSE(TabbedOut()) << hold.label;
  }
}

// The player's feet one unit in front of each place, facing it, in list order and round again.
TEST_F(DebugTest, TeleportsWalkTheListInOrderAndWrap) {
  struct Case {
    size_t entries;
    std::vector<int> visits;  // the entry each teleport goes to
  };
  for (const Case& c : {Case{3, {0, 1, 2, 0, 1}}, Case{1, {0, 0, 0}}, Case{6, {0, 1, 2, 3, 4, 5, 0}}}) {
    StartGame();
    Debug().ListButtons.resize(c.entries);
    for (size_t i = 0; i < c.visits.size(); ++i) {
      const sd::Transform& entry = *Debug().ListButtons[c.visits[i]];
      Debug().TeleportToNextButton();
      const sd::Transform& player = Object("Player").transform();
      EXPECT_LT(glm::distance(player.position(), entry.position() + entry.forward()), 1e-4f) << c.entries << " entries, teleport " << i;
      EXPECT_LT(glm::distance(player.forward(), -entry.forward()), 1e-4f) << c.entries << " entries, teleport " << i;
      EXPECT_EQ(State("DebugManager", "DebugManager", "CurrentIndexButtonToTeleportTo"), (c.visits[i] + 1) % static_cast<int>(c.entries));
    }
  }
}

TEST_F(DebugTest, AnEntryFacingForwardPutsThePlayerOneUnitInFrontFacingBack) {
  StartGame();
  Object("Level/Buttons/Button_Red").transform().SetPositionAndRotation({0, 1, 0}, sd::QuatIdentity());
  Debug().TeleportToNextButton();
  const sd::Transform& player = Object("Player").transform();
  EXPECT_LT(glm::distance(player.position(), sd::Vec3(0, 1, 1)), 1e-4f);
  EXPECT_NEAR(player.eulerAngles().y, 180, 1e-3f);
  // Look goes on from the new heading.
  Frames(3);
  EXPECT_NEAR(Object("Player").transform().eulerAngles().y, 180, 1e-3f);
  EXPECT_TRUE(PlayerFree());
}

TEST_F(DebugTest, AnEmptyListChangesNothing) {
  StartGame();
  Debug().ListButtons.clear();
  const sd::TraceJson before = engine().Dump(Object("Player"));
  Debug().TeleportToNextButton();
  EXPECT_EQ(engine().Dump(Object("Player")), before);
  EXPECT_EQ(State("DebugManager", "DebugManager", "CurrentIndexButtonToTeleportTo"), 0);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

struct PanelCase {
  const char* label;
  bool editor;
  bool showInEditor;
  bool shownInScene;
  std::vector<bool> shown;  // after the start, then after each of two toggles
};

const PanelCase kPanelCases[] = {
    {"TheGameSceneStartsItHidden", false, false, false, {false, true, false}},
    {"OutsideTheEditorTheScenesShownPanelStaysAndTheFirstToggleKeepsIt", false, false, true, {true, true, false}},
    {"TheEditorHidesAShownPanel", true, false, true, {false, true, false}},
    {"TheEditorKeepsItWhenAskedTo", true, true, true, {true, true, false}},
};

class PanelTest : public DebugTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelTest, StartsAsTheSceneAndTheEditorSayAndTogglesFromAClearFlag) {
  const PanelCase& c = GetParam();
  Start(GameSettings("Game", {.editor = c.editor}));
  // Set as the scene file would have them, before the objects start.
  Debug().ShowDebugMenuInEditor = c.showInEditor;
  Object("Canvas_Debug/DebugMenu").SetActive(c.shownInScene);
  Frames(2);
  std::vector<bool> shown{Object("Canvas_Debug/DebugMenu").activeSelf()};
  for (int i = 0; i < 2; ++i) {
    Debug().ToggleDebugMenu();
    shown.push_back(Object("Canvas_Debug/DebugMenu").activeSelf());
  }
  EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Starts, PanelTest, ::testing::ValuesIn(kPanelCases), [](const auto& param) { return std::string(param.param.label); });

TEST_F(DebugTest, TheDebugButtonIsThereOnlyInATestersRunAndOpensThePanel) {
  for (bool debug : {false, true}) {
    StartGame({.debug = debug});
    EXPECT_EQ(Object("Canvas_Debug/Button_Debug").activeSelf(), debug) << (debug ? "--debug" : "no --debug");
  }
  Tap("Canvas_Debug/Button_Debug");
  Frame();
  EXPECT_TRUE(Object("Canvas_Debug/DebugMenu").activeSelf());
  EXPECT_TRUE(Flag("DebugManager", "DebugManager", "DebugMenuIsOpen"));
}

TEST_F(DebugTest, TheTestButtonsOpenTheAdsDebugWindowDoNothingOrEndTheGame) {
  StartGame();
  Mark();
  Debug().OnClick_Button_Test1();
  EXPECT_EQ(ServiceCalls("ads"), std::vector<std::string>{"ShowDebugWindow"});
  Frames(2);

  std::vector<sd::TraceJson> before;
  for (auto& root : engine().roots()) before.push_back(engine().Dump(*root));
  Mark();
  Debug().OnClick_Button_Test2();
  Debug().OnClick_Button_Test3();
  Debug().OnClick_Button_Test4();
  Debug().OnClick_Button_Test5();
  std::vector<sd::TraceJson> after;
  for (auto& root : engine().roots()) after.push_back(engine().Dump(*root));
  EXPECT_EQ(after, before);
  EXPECT_EQ(TraceText(), "");

  // The end sequence starts in the same call: the pause button goes and the flag is saved.
  Debug().OnClick_Button_Test6();
  EXPECT_FALSE(Object("Canvas_Pause/Button_Pause").activeSelf());
  EXPECT_EQ(Events("save", {{"key", "hasAlready_FinishedTheGame_Once"}}).size(), 1u);
  RunUntil(engine().time().realtimeSinceStartup + 3.1);
  EXPECT_TRUE(Object("Canvas_EndGame").activeSelf());
}

// The ads kit's debug window at the start is the flag's only effect: every object shows and
// hides as in a run without it.
TEST_F(DebugTest, TheStartFlagOpensTheAdsDebugWindowAndDisablesNothing) {
  std::vector<std::vector<sd::TraceJson>> activity;
  for (bool flag : {false, true}) {
    Start(GameSettings("Game"));
    Debug().DisableAllTestObjectsAtStart = flag;
    Frame();
    const std::vector<std::string> calls = ServiceCalls("ads");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowDebugWindow"), flag ? 1 : 0);
    RunUntil(3);
    activity.push_back(Events("active"));
  }
  EXPECT_EQ(activity[0], activity[1]);
}

// What the game read stays until it reads again; the next launch finds every key at its
// default: the start screen offers the consent dialog again and the game is unfinished.
TEST_F(DebugTest, DeletingTheSavedDataLeavesReadValuesUntilTheNextLaunch) {
  testsupport::TempFolder data;
  auto launch = [&](const std::string& scene) {
    sd::RunSettings settings = GameSettings(scene);
    settings.engine.dataDir = data.path();
    settings.engine.deviceLanguage = "English";
    Start(settings);
    RunUntil(2.2);
  };
  auto dialogOffered = [&] {
    return !Events("active", {{"object", "GDPR_Analytics_Admob_Manager/Canvas_GDPR_Analytics_Window"}, {"value", true}}).empty();
  };
  launch("StartScreen");
  ASSERT_TRUE(dialogOffered());
  sd::SaveStore::Save("hasSeenAnalyticsGDPR", true);
  sd::Prefs::Store().Save("WindowWidth", 1280);
  launch("Game");
  Debug().OnClick_Button_Test6();
  RunUntil(3);
  launch("StartScreen");
  ASSERT_FALSE(dialogOffered()) << "answered before";

  launch("Game");
  ASSERT_TRUE(Flag("GameManager", "GameManager", "hasAlready_FinishedTheGame_Once"));
  Mark();
  Debug().DeleteSaveFile();
  EXPECT_EQ(Events("log", {{"text", "Debug: deleted the save file and the preferences"}}).size(), 1u);
  EXPECT_EQ(Events("save", {{"store", "save"}, {"delete", true}}).size(), 1u);
  EXPECT_EQ(Events("save", {{"store", "prefs"}, {"delete", true}}).size(), 1u);
  EXPECT_TRUE(Flag("GameManager", "GameManager", "hasAlready_FinishedTheGame_Once")) << "read when the scene started";
  EXPECT_FALSE(std::filesystem::exists(data / "save.json"));
  EXPECT_FALSE(std::filesystem::exists(data / "prefs.json"));

  launch("StartScreen");
  EXPECT_TRUE(dialogOffered());
  EXPECT_FALSE(sd::Prefs::Store().HasKey("WindowWidth"));
  launch("Game");
  EXPECT_FALSE(Flag("GameManager", "GameManager", "hasAlready_FinishedTheGame_Once"));
  // Unfinished again, every door button stands at the first place of its list.
  EXPECT_LT(glm::distance(Object("Level/Buttons/Button_Red").transform().position(),
                          Object("Level/SpawnSpots/Red_A").transform().position()),
            1e-4f);
}

}  // namespace
}  // namespace debugtest
