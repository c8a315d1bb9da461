// Every scene of the game, loaded headless with the platform modules, has each designer-set
// reference of each component set. A reference of the wrong type cannot survive loading (the
// loader checks the target's type and fails the scene), so only unset ones are looked for.
#include <algorithm>
#include <filesystem>

#include "engine/core/Reflection.h"
#include "tests/support/SceneRun.h"

namespace scenetest {
namespace {

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (auto& entry : std::filesystem::directory_iterator(testsupport::kGameContent + "/scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each unset designer-set reference of the loaded objects, as "object-path Type.Field[i]".
std::vector<std::string> UnsetReferences(sd::Engine& engine) {
  std::vector<std::string> unset;
  engine.ForEachComponent([&](sd::Component& component) {
    for (const sd::FieldInfo& field : component.type().fields) {
      if (!field.designerSet) continue;
      for (const std::string& name : field.unsetReferences(component))
        unset.push_back(component.gameObject().path() + " " + component.type().name + "." + name);
    }
  });
  std::sort(unset.begin(), unset.end());
  return unset;
}

using UnsetReferencesTest = testsupport::RunTest;

TEST_F(UnsetReferencesTest, NameTheObjectTheComponentAndTheFieldOrListEntry) {
  Start(testsupport::Settings(testsupport::Fixtures("scenes") + "/unset_references.json"));
  EXPECT_EQ(UnsetReferences(engine()),
            (std::vector<std::string>{"Spawn Button_Spawn.List_SpawnPositions[1]", "Tween TweenAnimation.target"}));
}

class SceneReferencesTest : public testsupport::RunTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SceneReferencesTest, EveryPublicReferenceIsSet) {
  Start(testsupport::Settings(GetParam()));
  const std::vector<std::string> unset = UnsetReferences(engine());
  EXPECT_TRUE(unset.empty()) << GetParam() << ": " << ::testing::PrintToString(unset);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneReferencesTest, ::testing::ValuesIn(SceneNames()),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace scenetest
