/*
 * Loads animator controller files and checks that they either load or fail with a message that
 * pins down the fault. A table pairs broken fixtures with a piece of the expected error, and one
 * parameterized test loads them directly. The game's own controllers must load without throwing.
 * The last tests send the same kind of failure through a scene load, where the message must also
 * lead back to the scene, the object and the asset.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"

namespace sd::test {
namespace {

struct BrokenAsset {
  const char* file;
  const char* says;
};

// Each broken file, and what its error must say besides the file's name.
const BrokenAsset kBroken[] = {
    {"malformed.json", "line "},
    {"no_states.json", "expected a list \"states\""},
    {"unknown_target_state.json", "transitions[0]: \"to\": no state \"Opne\""},
    {"undeclared_parameter.json", "transitions[0]: no parameter \"isOpen\" is declared"},
    {"trigger_if_not.json", "\"Appear\" is a trigger: only \"if\" applies"},
    {"keys_out_of_order.json", "states[0] \"Open\": tracks[0]: keys[1]: keys must be in time order"},
    {"unknown_property.json", "\"property\": expected \"position\", \"rotation\", \"scale\" or \"float\", got \"colour\""},
    {"float_key_with_vector.json", "keys[0]: expected {\"time\": SECONDS, \"value\": NUMBER}"},
    {"key_beyond_float_range.json", "keys[1]: \"time\": expected seconds from 0 up"},
    {"duplicate_state.json", "states[1] \"Idle\": the state name is used twice"},
    {"unknown_parameter_type.json", "parameters[0]: \"type\": expected \"bool\" or \"trigger\", got \"float\""},
};

class BrokenController : public ::testing::TestWithParam<BrokenAsset> {};

TEST_P(BrokenController, IsALoadErrorNamingTheFileAndTheFault) {
  const std::string asset = std::string("animation/") + GetParam().file;
  try {
    LoadAnimatorController(Fixture("assets/" + asset), asset);
    // FAIL() records the failure and returns; it throws no LoadError, so the handler below cannot
    // hide it.
    FAIL() << "loaded a broken controller";
  } catch (const LoadError& e) {
    const std::string message = e.what();
    // With start position 0, rfind can match only at index 0, so this is a starts-with check: the
    // full path and a colon open the message.
    EXPECT_EQ(message.rfind(Fixture("assets/" + asset) + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenController, ::testing::ValuesIn(kBroken), [](const auto& p) {
  std::string name = p.param.file;
  // gtest allows only letters, digits and underscores in a test name, so malformed.json becomes
  // malformed.
  return name.substr(0, name.find('.'));
});

TEST(GameControllers, AllLoad) {
  for (const char* asset : {"animation/door.json", "animation/button.json", "animation/dialog.json"})
    EXPECT_NO_THROW(LoadAnimatorController(std::string(SIXDOORS_SOURCE_CONTENT_DIR) + "/assets/" + asset, asset)) << asset;
}

class ControllerInScene : public AnimationTest {
 protected:
  ControllerInScene() : AnimationTest(Fixture("")) {}

  // Returns the message of a failed load, or an empty string when the scene loads, in which case
  // the callers' searches fail. The method's name hides the exception type, hence sd::LoadError in
  // the handler.
  std::string LoadError(const std::string& scene) {
    try {
      engine_.LoadSceneNow(Fixture("scenes/" + scene));
    } catch (const sd::LoadError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(ControllerInScene, BrokenAssetFailsTheSceneNamingSceneObjectAndAsset) {
  const std::string message = LoadError("broken_controller.json");
  EXPECT_NE(message.find("broken_controller.json"), std::string::npos) << message;
  EXPECT_NE(message.find("Doors/Red"), std::string::npos) << message;
  EXPECT_NE(message.find("controller"), std::string::npos) << message;
  EXPECT_NE(message.find("assets/animation/keys_out_of_order.json: states[0]"), std::string::npos) << message;
  EXPECT_EQ(engine_.Find("Doors"), nullptr) << "nothing of the scene is loaded";
}

TEST_F(ControllerInScene, MissingAssetFailsTheScene) {
  const std::string message = LoadError("missing_controller.json");
  EXPECT_NE(message.find("animation/nowhere.json"), std::string::npos) << message;
}

}  // namespace
}  // namespace sd::test
