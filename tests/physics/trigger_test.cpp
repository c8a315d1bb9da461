/*
 * Runs the "triggers" scene and compares the exact sequence of enter, stay and exit contacts its
 * objects hear. Probes on the objects write each contact down as text, while the fixture walks the
 * player through the zone at one physics step per frame. The tests step in on the way: they switch
 * a collider off, deactivate or destroy an object, or make a handler throw. The expected lists
 * depend on the step numbers given at Walk, so a change to the speed, the step or the zone shifts
 * them all.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "tests/physics/PhysicsTestScene.h"

namespace sd {
namespace {

using test::PhysicsScene;
using Heard = std::vector<std::string>;

// Writes down every trigger contact its object hears, as "enter Other [Tag]".
class TriggerProbe : public Component {
  SD_COMPONENT(TriggerProbe)
 public:
  bool switchOffOnEnter = false;
  bool throwOnEnter = false;
  Heard heard;

  void OnTriggerEnter(Collider& other) override {
    // Recorded before the collider is switched off or the exception thrown, so the entry is in the
    // list in both cases.
    Record("enter", other);
    if (switchOffOnEnter) GetComponent<Collider>()->setEnabled(false);
    if (throwOnEnter) throw std::runtime_error("probe failed on purpose");
  }
  void OnTriggerStay(Collider& other) override { Record("stay", other); }
  void OnTriggerExit(Collider& other) override { Record("exit", other); }

 private:
  void Record(const char* kind, Collider& other) {
    heard.push_back(std::string(kind) + " " + other.gameObject().name() + " [" + other.gameObject().tag() + "]");
  }
};

// Nothing is registered: the tests set the flags and read the list directly in code.
void TriggerProbe::Reflect(TypeBuilder<TriggerProbe>&) {}
SD_REGISTER_COMPONENT(TriggerProbe)

Heard Repeat(const std::string& line, int times) { return Heard(times, line); }
Heard Join(std::initializer_list<Heard> parts) {
  Heard all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class TriggerTest : public ::testing::Test {
 protected:
  // Declared first, because the references below are initialised from it in declaration order.
  PhysicsScene scene{"triggers"};
  GameObject& player = scene.Get("Player");
  CharacterController& controller = *player.GetComponent<CharacterController>();
  TriggerProbe& zone = *scene.Get("Zone").GetComponent<TriggerProbe>();
  TriggerProbe& playerProbe = *player.GetComponent<TriggerProbe>();

  // The player steps 0.1 m along +z each physics step; it overlaps the zone (z 4 to 6)
  // from z = 3.65 to 6.35, the 36th to the 63rd step.
  void Walk(int steps) {
    for (int i = 0; i < steps; ++i) {
      controller.Move({0, 0, 0.1f});
      scene.engine.Frame(0.02);
    }
  }
};

TEST_F(TriggerTest, EntryStayAndExitReachBothObjectsWithTags) {
  Walk(35);
  EXPECT_TRUE(zone.heard.empty());
  Walk(40);
  // Of the 28 overlapping steps, the 36th gives the enter and the 37th to 63rd give 27 stays. The
  // exit comes on the 64th, well within the 75 steps walked.
  EXPECT_EQ(zone.heard, Join({{"enter Player [Player]"}, Repeat("stay Player [Player]", 27), {"exit Player [Player]"}}));
  EXPECT_EQ(playerProbe.heard, Join({{"enter Zone [Untagged]"}, Repeat("stay Zone [Untagged]", 27), {"exit Zone [Untagged]"}}));
}

TEST_F(TriggerTest, StayComesOncePerPhysicsStep) {
  Walk(40);
  zone.heard.clear();
  scene.engine.Frame(0.04);  // two steps
  EXPECT_EQ(zone.heard, Repeat("stay Player [Player]", 2));
  scene.engine.Frame(0.01);  // none yet
  scene.engine.SetTimeScale(0);
  // At normal speed 0.5 s would be 25 steps; at time scale 0 none runs and the count stays at 2.
  scene.engine.Frame(0.5);
  EXPECT_EQ(zone.heard, Repeat("stay Player [Player]", 2));
}

TEST_F(TriggerTest, RealOverlapNotBoundingBoxes) {
  TriggerProbe& round = *scene.Get("Round").GetComponent<TriggerProbe>();
  scene.engine.Frame(0.02);
  scene.engine.Frame(0.02);
  // The first frame enters and the second stays. An object that met only the bounding box would
  // add lines of its own.
  EXPECT_EQ(round.heard, (Heard{"enter Inside [Untagged]", "stay Inside [Untagged]"}));
}

TEST_F(TriggerTest, ZoneSwitchedOffOnEntryReportsNothingFurther) {
  zone.switchOffOnEnter = true;
  Walk(45);
  EXPECT_EQ(zone.heard, Heard{"enter Player [Player]"});
  // The zone hears the contact first, and switching its collider off in that handler also cancels
  // the player's half.
  EXPECT_TRUE(playerProbe.heard.empty());
  // Switched on again with the player inside: a new contact.
  zone.switchOffOnEnter = false;
  scene.Get("Zone").GetComponent<Collider>()->setEnabled(true);
  scene.engine.Frame(0.02);
  // Two enters with no exit between them: switching off forgets the contact without reporting its
  // end.
  EXPECT_EQ(zone.heard, (Heard{"enter Player [Player]", "enter Player [Player]"}));
}

TEST_F(TriggerTest, PlayerSwitchedOffOrDestroyedInsideGetsNoExit) {
  Walk(40);
  controller.setEnabled(false);
  zone.heard.clear();
  scene.engine.Frame(0.02);
  EXPECT_TRUE(zone.heard.empty());
  controller.setEnabled(true);
  scene.engine.Frame(0.02);
  EXPECT_EQ(zone.heard, Heard{"enter Player [Player]"});
  scene.engine.Destroy(player);
  scene.engine.Frame(0.02);
  // A second frame, because the object goes away only at the end of the first and a late exit
  // could still follow. The player's references are not used after this.
  scene.engine.Frame(0.02);
  EXPECT_EQ(zone.heard, Heard{"enter Player [Player]"});
}

TEST_F(TriggerTest, DeactivatedZoneHearsNothing) {
  Walk(40);
  scene.Get("Zone").SetActive(false);
  zone.heard.clear();
  // Goes on from step 40 to step 70, past the point where the exit would come.
  Walk(30);
  EXPECT_TRUE(zone.heard.empty());
}

TEST_F(TriggerTest, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
  zone.throwOnEnter = true;
  // A second probe on the same object shows that one component's exception does not keep the
  // contact from its neighbour.
  TriggerProbe& second = scene.Get("Zone").AddComponent<TriggerProbe>();
  const int errors = scene.engine.errorCount();
  // Ends on the very step of entry, so the lists hold the enter and no stays.
  Walk(36);
  EXPECT_EQ(scene.engine.errorCount(), errors + 1);
  EXPECT_EQ(zone.heard, Heard{"enter Player [Player]"});
  EXPECT_EQ(second.heard, Heard{"enter Player [Player]"});
  EXPECT_EQ(playerProbe.heard, Heard{"enter Zone [Untagged]"});
}

}  // namespace
}  // namespace sd
