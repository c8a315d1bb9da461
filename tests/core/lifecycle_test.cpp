/*
 * Pins the order in which the engine calls a component's methods, from loading a scene to
 * destroying its objects. Most tests load the Order scene, change one thing, run a number of
 * frames and compare the journal that the probes write. The journal is cleared between steps, so
 * each comparison covers only the calls made since then.
 */
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;

TEST_F(CoreTest, EveryObjectOfASceneIsCreatedBeforeAnyStarts) {
  engine().LoadSceneNow("Order");
  // A parent comes before its child, and each object is enabled before the next one awakes. Hidden
  // is missing because it is inactive.
  EXPECT_EQ(Journal(), (Lines{"Awake A", "OnEnable A", "Awake A/Child", "OnEnable A/Child", "Awake B", "OnEnable B"}));
  Journal().clear();
  Frames(1);
  // Every Start comes before the first Update, so an Update can count on all three objects having
  // started.
  EXPECT_EQ(Journal(), (Lines{"Start A", "Start A/Child", "Start B", "Update A", "Update A/Child", "Update B"}));
}

TEST_F(CoreTest, AHiddenObjectWakesWhenFirstShownAndStartsBeforeItsFirstUpdate) {
  engine().LoadSceneNow("Order");
  Frames(2);
  Journal().clear();
  engine().Find("Hidden")->SetActive(true);
  // SetActive makes these calls itself, before any frame runs; Start waits for the next frame.
  EXPECT_EQ(Journal(), (Lines{"Awake Hidden", "OnEnable Hidden"}));
  Journal().clear();
  Frames(1);
  EXPECT_EQ(JournalWith("Start"), (Lines{"Start Hidden"}));
  EXPECT_NE(TraceText().find(R"("event":"active","object":"Hidden","value":true)"), std::string::npos);
}

TEST_F(CoreTest, HidingAParentStopsItsChildrensUpdates) {
  engine().LoadSceneNow("Order");
  Frames(1);
  Journal().clear();
  engine().Find("A")->SetActive(false);
  // One call on the parent reaches the child too, although the child was not switched off itself.
  EXPECT_EQ(Journal(), (Lines{"OnDisable A", "OnDisable A/Child"}));
  Journal().clear();
  Frames(1);
  EXPECT_EQ(JournalWith("Update"), (Lines{"Update B"}));
}

TEST_F(CoreTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  engine().LoadSceneNow("Order");
  Frames(1);
  sd::GameObject* a = engine().Find("A");
  // Taken while the object still exists: the plain pointer is no longer usable after the frame,
  // but the reference can tell that its object is gone.
  sd::Ref<sd::GameObject> ref = a->ref();
  engine().Destroy(*a);
  EXPECT_TRUE(ref.alive()) << "still there until the frame ends";
  EXPECT_EQ(engine().Find("A"), nullptr) << "but no longer found";
  Journal().clear();
  Frames(1);
  EXPECT_FALSE(ref.alive());
  // The doomed object gets no Update in the frame that removes it.
  EXPECT_EQ(JournalWith("Update"), (Lines{"Update B"}));
  EXPECT_EQ(JournalWith("OnDestroy"), (Lines{"OnDestroy A", "OnDestroy A/Child"}));
  // Using a dead reference throws instead of reaching into a destroyed object.
  EXPECT_THROW(ref->name(), sd::NullReferenceError);
}

TEST_F(CoreTest, DestroyingOneComponentLeavesTheObject) {
  engine().LoadSceneNow("Order");
  sd::GameObject* b = engine().Find("B");
  engine().Destroy(*b->GetComponent<Probe>());
  Frames(1);
  EXPECT_NE(engine().Find("B"), nullptr);
  EXPECT_EQ(b->GetComponent<Probe>(), nullptr);
}

TEST_F(CoreTest, AnExceptionInOneComponentDoesNotStopTheOthers) {
  engine().LoadSceneNow("Order");
  engine().Find("A")->GetComponent<Probe>()->throwInUpdate = true;
  Frames(2);
  EXPECT_EQ(engine().Find("B")->GetComponent<Probe>()->updates, 2);
  EXPECT_EQ(engine().Find("A")->GetComponent<Probe>()->updates, 2) << "a failing update runs again next frame";
  // Two frames with one failing update each.
  EXPECT_EQ(engine().errorCount(), 2);
  EXPECT_NE(TraceText().find(R"("level":"error","text":"Probe: probe failed on purpose","context":"A")"),
            std::string::npos);
}

TEST_F(CoreTest, ADisabledComponentAwakesButNeitherStartsNorUpdates) {
  engine().LoadSceneNow("Order");
  auto* probe = engine().Find("B")->GetComponent<Probe>();
  // Switched off after Awake but before the first frame, so the probe has not started yet.
  probe->setEnabled(false);
  Journal().clear();
  Frames(2);
  EXPECT_EQ(probe->updates, 0);
  probe->setEnabled(true);
  Frames(1);
  EXPECT_EQ(probe->updates, 1);
  EXPECT_NE(TraceText().find(R"("object":"B","component":"Probe","value":false)"), std::string::npos);
}

}  // namespace
}  // namespace coretest
