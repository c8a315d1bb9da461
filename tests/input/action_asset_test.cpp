/*
 * Turns action asset JSON into maps, actions and key bindings and checks the result, then checks
 * what is refused. Load reads a file and Parse takes the text itself; both also take a label, and
 * the label is what error messages start with. Looking up a name that is not there gives null,
 * whereas a file that is missing or malformed throws LoadError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/InputAction.h"

namespace sd {
namespace {

using Keys = std::vector<std::string>;

TEST(ActionAsset, TheGamesAssetBindsSprintAndCrouch) {
  auto asset = InputActionAsset::Load(SIXDOORS_SOURCE_CONTENT_DIR "/assets/input/FPSActions.json", "input/FPSActions.json");
  ASSERT_NE(asset->FindActionMap("InGame"), nullptr);
  // A map comes out of loading disabled, so none of its actions fire until some code enables it.
  EXPECT_FALSE(asset->FindActionMap("InGame")->enabled());
  ASSERT_NE(asset->FindAction("InGame/Sprint"), nullptr);
  ASSERT_NE(asset->FindAction("InGame/Crouch"), nullptr);
  EXPECT_EQ(asset->FindAction("InGame/Sprint")->bindings(), Keys{"Left Shift"});
  // The comparison is of ordered lists, so the bindings must keep the order of the file. The outer
  // parentheses stop the macro from taking the comma inside the braces as a separator between its
  // arguments.
  EXPECT_EQ(asset->FindAction("InGame/Crouch")->bindings(), (Keys{"C", "Left Ctrl"}));
}

TEST(ActionAsset, LookupsOfMissingNamesGiveNull) {
  auto asset = InputActionAsset::Parse(R"({"maps": [{"name": "InGame", "actions": []}]})", "input/T.json");
  EXPECT_EQ(asset->FindActionMap("UI"), nullptr);
  EXPECT_EQ(asset->FindAction("InGame/Jump"), nullptr);
  // A path without '/' names a map but no action, so it finds nothing even though InGame exists.
  EXPECT_EQ(asset->FindAction("InGame"), nullptr);
  EXPECT_EQ(asset->FindAction("UI/Jump"), nullptr);
}

TEST(ActionAsset, BindingsTakeAnySpellingOfAKeyName) {
  auto asset = InputActionAsset::Parse(
      R"({"maps": [{"name": "M", "actions": [{"name": "A", "bindings": ["left shift", "c", "`"]}]}]})", "input/T.json");
  // What is stored is the standard spelling, so "left shift" and "c" from the file come back as
  // "Left Shift" and "C".
  EXPECT_EQ(asset->FindAction("M/A")->bindings(), (Keys{"Left Shift", "C", "`"}));
}

// The error is a fragment that the message must contain, not the full text.
struct BadAsset {
  const char* text;
  const char* error;
};

TEST(ActionAsset, BadFilesAreRefusedNamingThePlace) {
  // Lines and columns count from 1: in {"maps": [} the closing brace is the 11th character. List
  // indexes count from 0, so bindings[1] is "Left Shfit", the one after "W". Once a map or action
  // has a valid name, the name follows its index in parentheses, and an entry without one is given
  // by index alone.
  const std::vector<BadAsset> cases = {
      {R"({"maps": [})", "input/T.json: line 1, column 11: unexpected '}'"},
      {R"([])", "input/T.json: expected an object"},
      {R"({})", "input/T.json: missing \"maps\""},
      {R"({"maps": [], "map": []})", "input/T.json: unknown key \"map\""},
      {R"({"maps": {}})", "input/T.json: maps: expected a list"},
      {R"({"maps": [{"actions": []}]})", "maps[0]: missing \"name\""},
      {R"({"maps": [{"name": "In/Game", "actions": []}]})", "maps[0]: name: expected a non-empty name without '/'"},
      {R"({"maps": [{"name": "", "actions": []}]})", "maps[0]: name: expected a non-empty name"},
      {R"({"maps": [{"name": "A", "actions": []}, {"name": "A", "actions": []}]})", "two maps are named \"A\""},
      {R"({"maps": [{"name": "M", "actions": 1}]})", "maps[0] (M): actions: expected a list"},
      {R"({"maps": [{"name": "M", "actions": [{"name": "Jump"}]}]})", "maps[0] (M): actions[0]: missing \"bindings\""},
      {R"({"maps": [{"name": "M", "actions": [{"name": "J", "bindings": []}, {"name": "J", "bindings": []}]}]})",
       "maps[0] (M): two actions are named \"J\""},
      {R"({"maps": [{"name": "M", "actions": [{"name": "Sprint", "bindings": ["W", "Left Shfit"]}]}]})",
       "maps[0] (M): actions[0] (Sprint): bindings[1]: unknown key name \"Left Shfit\""},
      {R"({"maps": [{"name": "M", "actions": [{"name": "S", "bindings": [4]}]}]})", "bindings[0]: expected a key name"},
      {R"({"maps": [{"name": "M", "actions": [{"name": "S", "bindings": [""]}]}]})", "bindings[0]: unknown key name \"\""},
      {R"({"maps": [{"name": "M", "actions": [{"name": "S", "bindings": [], "type": "Button"}]}]})",
       "actions[0]: unknown key \"type\""},
  };
  for (const BadAsset& c : cases) {
    try {
      InputActionAsset::Parse(c.text, "input/T.json");
      // Reached only when Parse did not throw. The failure is recorded and the loop goes on, so
      // one run reports all cases that were wrongly accepted.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const LoadError& e) {
      const std::string what = e.what();
      // Searching backwards from position 0 can match only at the very start, so this checks that
      // the message begins with the label.
      EXPECT_EQ(what.rfind("input/T.json: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.error), std::string::npos) << c.text << "\n  gave: " << what;
    }
  }
}

TEST(ActionAsset, AMissingFileIsALoadError) {
  // A missing file throws the same type as bad content, so a caller needs one handler for both.
  EXPECT_THROW(InputActionAsset::Load("/nonexistent/Actions.json", "input/Actions.json"), LoadError);
}

}  // namespace
}  // namespace sd
