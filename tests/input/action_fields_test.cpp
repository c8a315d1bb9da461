/*
 * Loads scenes whose component fields refer to input action assets and checks what the fields then
 * hold. SceneWithFields writes a temporary scene around the given field text, the test engine
 * loads it, and ActionUser receives the values. References to one file lead to the same maps and
 * actions, so a map enabled through one field makes the actions held by the others fire. A bad
 * value makes the load fail with an error that names the field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/input/InputActionFields.h"
#include "tests/input/InputTestEngine.h"

namespace sd {

// A component holding every kind of input action field, as the game's components do.
class ActionUser : public Component {
  SD_COMPONENT(ActionUser)
 public:
  InputActionAssetRef Actions;
  InputActionReference Sprint;
  InputActionReference Crouch;
  // Points into the asset and is set by the test itself. It is registered as state and not as a
  // field, which puts it in dumps.
  InputActionMap* FoundMap = nullptr;
};

// The strings are the keys that both the scene JSON and the dumps use for these members.
void ActionUser::Reflect(TypeBuilder<ActionUser>& t) {
  t.field("Actions", &ActionUser::Actions)
      .field("Sprint", &ActionUser::Sprint)
      .field("Crouch", &ActionUser::Crouch)
      .state("FoundMap", &ActionUser::FoundMap);
}
SD_REGISTER_COMPONENT(ActionUser)

namespace {

const std::string kContent = SIXDOORS_TEST_FIXTURES "/input";

// Writes a one-object scene whose ActionUser has the given fields; removed at the end.
class SceneWithFields {
 public:
  // The text is pasted right after the "type" entry and its comma, so it has to be one or more
  // "key": value pairs without braces around them. Empty text would leave a dangling comma and
  // invalid JSON.
  explicit SceneWithFields(const std::string& fields) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests running side by side apart. Two scenes alive at once
    // within one test would share a path, so each must be gone before the next is made, as the
    // loop over the bad values arranges.
    path_ = std::filesystem::temp_directory_path() /
            ("sixdoors_input_" + std::string(info->name()) + "_" + std::to_string(getpid()) + ".json");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and is complete before any load.
    std::ofstream(path_) << R"({"objects": [{"name": "Player", "components": [{"type": "ActionUser", )" << fields
                         << "}]}]}";
  }
  ~SceneWithFields() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

TEST(ActionFields, ReferencesToOneFileShareItsActionsAndMaps) {
  test::InputTestEngine t(test::InputTestConfig(kContent));
  // Crouch spells the path as input/./Actions.json, so sharing has to depend on which file is
  // meant and not on the text of the path.
  SceneWithFields scene(R"("Actions": {"asset": "input/Actions.json"},
      "Sprint": {"asset": "input/Actions.json", "action": "InGame/Sprint"},
      "Crouch": {"asset": "input/./Actions.json", "action": "InGame/Crouch"})");
  t.engine.LoadSceneNow(scene.path());
  auto& user = *t.engine.Find("Player")->GetComponent<ActionUser>();

  user.FoundMap = user.Actions->FindActionMap("InGame");
  ASSERT_NE(user.FoundMap, nullptr);
  // The map is enabled through Actions while the handlers are added through Sprint and Crouch.
  // They fire only if all three fields reached the same asset; with separate copies, the maps
  // behind Sprint and Crouch would still be disabled.
  user.FoundMap->Enable();
  int sprints = 0, crouches = 0;
  user.Sprint->started.Add([&](const InputActionContext&) { ++sprints; });
  user.Crouch.action().performed.Add([&](const InputActionContext&) { ++crouches; });
  t.KeyDown("Left Shift");
  t.KeyDown("C");
  t.Frame();
  EXPECT_EQ(sprints, 1);
  EXPECT_EQ(crouches, 1);

  const std::string dump = t.engine.Dump(*t.engine.Find("Player")).dump();
  // A reference is dumped as the asset and action it names, with "action" first although the scene
  // wrote "asset" first.
  EXPECT_NE(dump.find(R"("Sprint":{"action":"InGame/Sprint","asset":"input/Actions.json"})"), std::string::npos) << dump;
  EXPECT_NE(dump.find(R"("Actions":{"asset":"input/Actions.json"})"), std::string::npos) << dump;
  // A map pointer is dumped as the map's name and whether it is enabled, here true because of the
  // Enable call above.
  EXPECT_NE(dump.find(R"("FoundMap":{"enabled":true,"map":"InGame"})"), std::string::npos) << dump;
}

TEST(ActionFields, NullLeavesAReferenceUnsetAndUsingItIsANullReference) {
  test::InputTestEngine t(test::InputTestConfig(kContent));
  SceneWithFields scene(R"("Actions": null, "Sprint": null)");
  t.engine.LoadSceneNow(scene.path());
  auto& user = *t.engine.Find("Player")->GetComponent<ActionUser>();
  EXPECT_TRUE(user.Actions.unset());
  // The scene does not mention Crouch at all, so leaving a field out has the same result as
  // writing null.
  EXPECT_TRUE(user.Crouch.unset());
  // Using an unset reference throws an error that can be caught, rather than reading through a
  // null pointer.
  EXPECT_THROW(user.Actions->FindActionMap("InGame"), NullReferenceError);
  EXPECT_THROW(user.Sprint->started, NullReferenceError);
}

// Every fragment in errors must appear in the message, in whatever order.
struct BadField {
  const char* fields;
  std::vector<const char*> errors;
};

TEST(ActionFields, BadValuesAreLoadErrorsNamingTheField) {
  // For an unknown action the message also lists the actions the file does have, as map/action. A
  // fault inside the asset file itself is still reported under the scene field that asked for it,
  // followed by the place in the asset.
  const std::vector<BadField> cases = {
      {R"("Sprint": {"asset": "input/Actions.json", "action": "InGame/Sprnt"})",
       {"field 'Sprint'", "no action \"InGame/Sprnt\" in assets/input/Actions.json", "InGame/Sprint, InGame/Crouch, Menu/Back"}},
      {R"("Sprint": {"asset": "input/Actions.json", "action": "Pause/Sprint"})", {"field 'Sprint'", "no action \"Pause/Sprint\""}},
      {R"("Sprint": {"asset": "input/Actions.json", "action": "Sprint"})", {"field 'Sprint'", "no action \"Sprint\""}},
      {R"("Sprint": {"asset": "input/Actions.json"})", {"field 'Sprint'", "expected {\"asset\""}},
      {R"("Sprint": {"asset": "input/Actions.json", "action": 3})", {"field 'Sprint'", "expected {\"asset\""}},
      {R"("Crouch": "InGame/Crouch")", {"field 'Crouch'", "expected {\"asset\""}},
      {R"("Actions": {"asset": "input/Missing.json"})", {"field 'Actions'", "assets/input/Missing.json: not found"}},
      {R"("Actions": {"asset": "../input/Actions.json"})", {"field 'Actions'", "asset paths stay inside game/assets"}},
      {R"("Actions": {"asset": "input/Actions.json", "action": "InGame/Sprint"})", {"field 'Actions'", "unknown key 'action'"}},
      {R"("Actions": {"asset": "input/BadBinding.json"})",
       {"field 'Actions'", "assets/input/BadBinding.json: maps[0] (InGame): actions[0] (Sprint): bindings[0]: unknown key name \"Left Shfit\""}},
      {R"("Sprint": {"asset": "input/BadBinding.json", "action": "InGame/Sprint"})", {"field 'Sprint'", "unknown key name"}},
  };
  // One engine serves all the cases, so a failed load must also leave it fit for the next one.
  test::InputTestEngine t(test::InputTestConfig(kContent));
  for (const BadField& c : cases) {
    SceneWithFields scene(c.fields);
    try {
      t.engine.LoadSceneNow(scene.path());
      ADD_FAILURE() << "accepted " << c.fields;
    } catch (const LoadError& e) {
      for (const char* error : c.errors)
        EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << c.fields << "\n  gave: " << e.what();
    }
    // A failed load must not leave a half-built object behind in the engine.
    EXPECT_EQ(t.engine.Find("Player"), nullptr) << c.fields;
  }
}

TEST(ActionFields, ActionFieldsNeedTheInputModule) {
  testsupport::SceneRun run;
  // InputTestEngine cannot be used here, because its constructor asks the engine for the input
  // module.
  Engine& engine = run.StartEngine(test::InputTestConfig(kContent), {});  // no modules
  SceneWithFields scene(R"("Sprint": {"asset": "input/Actions.json", "action": "InGame/Sprint"})");
  try {
    engine.LoadSceneNow(scene.path());
    FAIL() << "loaded without an input module";
  } catch (const LoadError& e) {
    // The message has to name both the field that could not be read and the module it needed.
    EXPECT_NE(std::string(e.what()).find("field 'Sprint'"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("InputModule"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace sd
