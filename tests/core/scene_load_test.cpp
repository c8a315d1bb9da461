/*
 * Drives scene loading through the engine and checks what is alive afterwards. LoadSceneNow puts a
 * starting scene in place at once, while LoadScene only records a request that Frames carries out,
 * so the tests run a frame before looking at the result. Evidence comes from three places: the
 * objects themselves, the journal that the test components write to, and the trace text.
 */
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;

TEST_F(CoreTest, LoadSceneWaitsForTheEndOfTheFrame) {
  engine().LoadSceneNow("First");
  Frames(1);
  engine().LoadScene("Second");
  EXPECT_EQ(engine().activeSceneName(), "First");
  EXPECT_NE(engine().Find("Local"), nullptr);
  // Drops the lines written while First was loading and running, so the exact comparison below
  // covers just the frame that swaps the scenes.
  Journal().clear();
  Frames(1);
  EXPECT_EQ(engine().activeSceneName(), "Second");
  // The old scene still updated in that frame; then it went and the new one woke.
  EXPECT_EQ(Journal(), (Lines{"Update first-local", "OnDisable first-local", "OnDestroy first-local", "duplicate second",
                              "Awake second-local", "OnEnable second-local"}));
  EXPECT_NE(TraceText().find(R"("event":"scene","name":"Second")"), std::string::npos);
}

TEST_F(CoreTest, AKeptServiceSurvivesAndTheLaterCopyRemovesItself) {
  engine().LoadSceneNow("First");
  sd::Ref<KeptService> first = KeptService::instance;
  engine().LoadScene("Second");
  // The swap comes at the end of the first frame, so the second is the first full one with Second
  // loaded.
  Frames(2);
  EXPECT_TRUE(first.alive());
  // Compares addresses: the instance must be the same object as before, not an equal copy from the
  // second scene.
  EXPECT_EQ(KeptService::instance.raw(), first.raw());
  int services = 0;
  for (auto& root : engine().roots())
    if (root->name() == "Service") ++services;
  EXPECT_EQ(services, 1);
  EXPECT_EQ(engine().Find("Service")->GetComponent<KeptService>()->label, "first");
}

TEST_F(CoreTest, AReferenceIntoAnUnloadedSceneAnswersThatItIsGone) {
  engine().LoadSceneNow("First");
  sd::Ref<Probe> local = engine().Find("Local")->GetComponentRef<Probe>();
  engine().LoadScene("Second");
  Frames(1);
  EXPECT_FALSE(local.alive());
  // A reference whose target was destroyed is told apart from one that was never set: both alive
  // and unset are false here.
  EXPECT_FALSE(local.unset());
  EXPECT_THROW(local->Ping(), sd::NullReferenceError);
}

TEST_F(CoreTest, AFailedLoadKeepsTheCurrentSceneAndLogsWhy) {
  engine().LoadSceneNow("First");
  engine().LoadScene("NoSuchScene");
  Frames(1);
  EXPECT_EQ(engine().activeSceneName(), "First");
  EXPECT_NE(engine().Find("Local"), nullptr);
  // The trace holds JSON, where quotes inside a message are escaped, so the search text contains a
  // backslash before each quote.
  EXPECT_NE(TraceText().find("no scene \\\"NoSuchScene\\\""), std::string::npos);
}

TEST_F(CoreTest, EveryKindOfFieldIsReadFromTheSceneFile) {
  engine().LoadSceneNow("Fields");
  auto* f = engine().Find("Holder")->GetComponent<AllFields>();
  sd::GameObject* target = engine().Find("Target");
  EXPECT_TRUE(f->aBool);
  EXPECT_EQ(f->anInt, 7);
  EXPECT_FLOAT_EQ(f->aFloat, 0.25f);
  EXPECT_EQ(f->aText, "hello");
  EXPECT_EQ(f->aColour, Colour::Blue);
  EXPECT_EQ(f->aVector, sd::Vec3(1, 2, 3));
  EXPECT_EQ(f->aTint, (sd::Color{1, 0, 0, 1}));
  EXPECT_NEAR(sd::QuatToEuler(f->aTurn).y, 90, 1e-3);
  EXPECT_EQ(f->someFloats, (std::vector<float>{1, 2}));
  // References are checked by address against the live objects, which shows that they were
  // resolved to this scene's Target.
  EXPECT_EQ(f->anObject.raw(), target);
  EXPECT_EQ(f->aTransform.raw(), &target->transform());
  EXPECT_EQ(f->aProbe.raw(), target->GetComponent<Probe>());
  // Layer 0 is tested as well, since a mask that took in everything would pass the first two
  // checks.
  EXPECT_TRUE(f->aMask.Contains(6) && f->aMask.Contains(7) && !f->aMask.Contains(0));
  Journal().clear();
  f->Fire();
  EXPECT_EQ(Journal(), (Lines{"Mark fired", "Ping target"}));
}

TEST_F(CoreTest, APrefabInstanceSitsUnderItsOwnNameWithItsOverrides) {
  engine().LoadSceneNow("Fields");
  sd::GameObject* player = engine().Find("Player");
  // An assertion rather than an expectation, because the lines below dereference the pointer.
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->tag(), "Player");
  EXPECT_EQ(player->layer(), 6);
  EXPECT_EQ(player->transform().position(), sd::Vec3(5, 0, 0));
  auto* fields = player->GetComponent<AllFields>();
  EXPECT_EQ(fields->anInt, 42) << "the scene's override";
  EXPECT_FLOAT_EQ(fields->aFloat, 1.5f) << "the prefab's own value";
  // A reference inside the prefab reaches the instance's own child.
  EXPECT_EQ(fields->anObject.raw(), engine().Find("Player/Head"));
  // The child's world position is the player's (5, 0, 0) with 1.6 of height added, so the
  // instance's placement carries down to its children.
  EXPECT_EQ(engine().Find("Player/Head")->transform().position(), sd::Vec3(5, 1.6f, 0));
}

// Included objects are built in the listed order, and references cross between them and the
// including scene's own objects; what was not listed stays out.
TEST_F(CoreTest, AnIncludeTakesTheNamedObjectsOfAnotherScene) {
  struct Case {
    const char* scene;
    Lines roots;
  };
  // The root lists are compared whole, so order and count both matter: in the second case a Target
  // built twice would give two entries and fail.
  const Case cases[] = {{"Including", {"Holder", "Target", "Own"}}, {"IncludingTwice", {"Target"}}};
  for (const Case& c : cases) {
    engine().LoadSceneNow(c.scene);
    Lines roots;
    for (auto& root : engine().roots()) roots.push_back(root->name());
    EXPECT_EQ(roots, c.roots) << c.scene;
    sd::GameObject* target = engine().Find("Target");
    ASSERT_NE(target, nullptr) << c.scene;
    EXPECT_EQ(target->GetComponent<Probe>()->label, "target") << c.scene;
  }
  engine().LoadSceneNow("Including");
  sd::GameObject* target = engine().Find("Target");
  EXPECT_EQ(engine().Find("Holder")->GetComponent<AllFields>()->anObject.raw(), target);
  EXPECT_EQ(engine().Find("Own")->GetComponent<AllFields>()->aProbe.raw(), target->GetComponent<Probe>());
}

}  // namespace
}  // namespace coretest
