/*
 * Sends raw key events through engine frames and checks which action events fire, in what order
 * and how often. The fixture loads the asset through the input module, Record adds handlers that
 * write each event to the log, and Take hands the log over and empties it. Maps start disabled, so
 * a test that expects events enables the map first. Queued keys have no effect until Frame is
 * called.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/input/InputTestEngine.h"

namespace sd {
namespace {

// The game's own action asset, loaded through the module as a scene field would.
class Actions : public ::testing::Test {
 protected:
  Actions()
      : asset(t.input.ActionAsset(SIXDOORS_SOURCE_CONTENT_DIR "/assets/input/FPSActions.json", "input/FPSActions.json")),
        inGame(*asset->FindActionMap("InGame")),
        sprint(*asset->FindAction("InGame/Sprint")),
        crouch(*asset->FindAction("InGame/Crouch")) {}

  // Records every event of the action as "Sprint started" and the like.
  void Record(InputAction& action) {
    // The three events have one type, so a single loop can subscribe to them all. The handlers
    // write to this fixture's log and so must not be called after it is gone.
    for (auto* event : {&action.started, &action.performed, &action.canceled})
      event->Add([this](const InputActionContext& c) { log.push_back(c.action.name() + " " + PhaseName(c.phase)); });
  }
  static std::string PhaseName(InputActionPhase phase) {
    switch (phase) {
      case InputActionPhase::Started: return "started";
      case InputActionPhase::Performed: return "performed";
      case InputActionPhase::Canceled: return "canceled";
    }
    // Reached only for a value outside the enum, as the switch covers the three phases.
    return "?";
  }
  // Swapping in an empty list means each call returns just the events since the call before it.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  // Must stay declared first: members are initialised in the order of declaration, asset is loaded
  // through t, and the references below it point into asset.
  test::InputTestEngine t;
  std::shared_ptr<InputActionAsset> asset;
  InputActionMap& inGame;
  InputAction& sprint;
  InputAction& crouch;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(Actions, PressStartsAndPerformsOnceAndReleaseCancelsOnce) {
  inGame.Enable();
  Record(sprint);
  t.KeyDown("Left Shift");
  t.Frame();
  // Both events come from the one key press, in the same frame, with started ahead of performed.
  EXPECT_EQ(Take(), (Log{"Sprint started", "Sprint performed"}));
  t.Frame();
  t.Frame();
  EXPECT_EQ(Take(), Log{});  // holding fires nothing more
  t.KeyUp("Left Shift");
  t.Frame();
  EXPECT_EQ(Take(), Log{"Sprint canceled"});
  t.Frame();
  EXPECT_EQ(Take(), Log{});
}

TEST_F(Actions, PressAndReleaseInOneFrameFireInOrder) {
  inGame.Enable();
  Record(sprint);
  t.KeyDown("Left Shift");
  t.KeyUp("Left Shift");
  t.Frame();
  // Each queued event is handled in turn. Looking only at the state of the key at the end of the
  // frame would miss this press altogether.
  EXPECT_EQ(Take(), (Log{"Sprint started", "Sprint performed", "Sprint canceled"}));
}

TEST_F(Actions, ASecondBindingHeldTogetherIsOnePress) {
  inGame.Enable();
  Record(crouch);
  t.KeyDown("C");
  t.Frame();
  // Left Ctrl goes down before C comes up, so at least one bound key is held throughout and the
  // action is not canceled in between.
  t.KeyDown("Left Ctrl");
  t.KeyUp("C");
  t.Frame();
  EXPECT_EQ(Take(), (Log{"Crouch started", "Crouch performed"}));
  t.KeyUp("Left Ctrl");
  t.Frame();
  EXPECT_EQ(Take(), Log{"Crouch canceled"});
  // With both keys released the action is back at rest, so the next press starts it afresh.
  t.KeyDown("Left Ctrl");
  t.Frame();
  EXPECT_EQ(Take(), (Log{"Crouch started", "Crouch performed"}));
}

TEST_F(Actions, OnlyTheActionsOfThePressedKeyFire) {
  inGame.Enable();
  Record(sprint);
  Record(crouch);
  t.KeyDown("C");
  t.KeyDown("W");
  t.Frame();
  EXPECT_EQ(Take(), (Log{"Crouch started", "Crouch performed"}));
}

TEST_F(Actions, NothingFiresWhileTheMapIsDisabled) {
  // The handlers are added while the map is disabled, and they are still in place once it is
  // enabled.
  Record(sprint);
  t.KeyDown("Left Shift");
  t.Frame();
  t.KeyUp("Left Shift");
  t.Frame();
  EXPECT_EQ(Take(), Log{});
  inGame.Enable();
  inGame.Enable();  // enabling twice changes nothing
  t.KeyDown("Left Shift");
  t.Frame();
  EXPECT_EQ(Take(), (Log{"Sprint started", "Sprint performed"}));
}

TEST_F(Actions, AKeyHeldWhenTheMapIsEnabledNeitherStartsNorCancels) {
  t.KeyDown("Left Shift");
  t.Frame();
  // The press came before this, so the action never started, and the release that follows has
  // nothing to cancel.
  inGame.Enable();
  Record(sprint);
  t.KeyUp("Left Shift");
  t.Frame();
  EXPECT_EQ(Take(), Log{});
}

TEST_F(Actions, RemovedHandlersAreNotCalled) {
  inGame.Enable();
  int starts = 0, cancels = 0;
  const InputHandlerId start = sprint.started.Add([&](const InputActionContext&) { ++starts; });
  sprint.canceled.Add([&](const InputActionContext&) { ++cancels; });
  EXPECT_TRUE(sprint.started.Remove(start));
  // Remove reports whether it found the handler, so a second removal, or an id that was not handed
  // out, gives false and does no harm.
  EXPECT_FALSE(sprint.started.Remove(start));
  EXPECT_FALSE(sprint.performed.Remove(start + 100));
  t.KeyDown("Left Shift");
  t.KeyUp("Left Shift");
  t.Frame();
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(cancels, 1);
}

TEST_F(Actions, HandlersMayRemoveAndAddHandlersWhileFiring) {
  inGame.Enable();
  int first = 0, removedLater = 0, added = 0, kept = 0;
  // The ids are declared ahead of the handlers because the first handler needs both, and captures
  // them by reference since they get their values only when Add returns.
  InputHandlerId self = 0, later = 0;
  self = sprint.started.Add([&](const InputActionContext&) {
    ++first;
    sprint.started.Remove(self);
    sprint.started.Remove(later);
    sprint.started.Add([&](const InputActionContext&) { ++added; });
  });
  later = sprint.started.Add([&](const InputActionContext&) { ++removedLater; });
  sprint.started.Add([&](const InputActionContext&) { ++kept; });
  // Each pass is a full press and release, so that the second pass starts the action again and
  // shows what the first one changed.
  for (int i = 0; i < 2; ++i) {
    t.KeyDown("Left Shift");
    t.KeyUp("Left Shift");
    t.Frame();
  }
  EXPECT_EQ(first, 1);
  EXPECT_EQ(removedLater, 0);  // removed before its turn came
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(added, 1);  // added during the first press, so runs from the second
  EXPECT_EQ(t.engine.errorCount(), 0);
}

TEST_F(Actions, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  inGame.Enable();
  int ran = 0;
  // The throwing handler is added first, so the second one runs only if the exception is caught
  // for each handler separately.
  sprint.started.Add([](const InputActionContext&) { throw std::runtime_error("handler broke"); });
  sprint.started.Add([&](const InputActionContext&) { ++ran; });
  t.KeyDown("Left Shift");
  t.Frame();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(t.engine.errorCount(), 1);
  EXPECT_NE(t.run.TraceText().find("handler broke"), std::string::npos);
}

TEST_F(Actions, TheAssetIsLoadedOnceAndShared) {
  auto again = t.input.ActionAsset(SIXDOORS_SOURCE_CONTENT_DIR "/assets/input/FPSActions.json", "input/FPSActions.json");
  // Comparing addresses shows it is the very same object and not an equal copy, which is why
  // enabling a map in one place takes effect for every user of the asset.
  EXPECT_EQ(again.get(), asset.get());
}

}  // namespace
}  // namespace sd
