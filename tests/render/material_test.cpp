// Renderers share a material asset until one writes through material(): that one gets
// its own copy, and the others keep the shared colours.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/render/MeshRenderer.h"
#include "tests/render/RenderScene.h"

namespace sd::test {
namespace {

const Color kWhite{1, 1, 1, 1};
const Color kBlack{0, 0, 0, 1};
const Color kRed{1, 0, 0, 1};

// meshes.json: Red and Blue both name materials/button.json.
TEST(Materials, WritingOneRenderersMaterialLeavesTheSharedOneAlone) {
  RenderScene s("meshes");
  MeshRenderer& red = s.Get<MeshRenderer>("Red");
  MeshRenderer& blue = s.Get<MeshRenderer>("Blue");
  ASSERT_EQ(&red.sharedMaterial(), &blue.sharedMaterial());

  red.material().SetColor("_EmissionColor", kRed);
  red.material().SetColor("_BaseColor", kRed);  // the second write uses the same copy
  EXPECT_TRUE(red.hasOwnMaterial());
  EXPECT_EQ(red.material().GetColor("_EmissionColor"), kRed);
  EXPECT_EQ(red.material().GetColor("_BaseColor"), kRed);
  EXPECT_EQ(blue.sharedMaterial().GetColor("_EmissionColor"), kBlack);
  EXPECT_EQ(blue.sharedMaterial().GetColor("_BaseColor"), kWhite);
  EXPECT_FALSE(blue.hasOwnMaterial());

  // The dump shows each renderer's own colours.
  const std::string dump = s.engine.Dump(*s.engine.Find("Red")).dump();
  EXPECT_NE(dump.find(R"("_EmissionColor":[1.0,0.0,0.0,1.0])"), std::string::npos) << dump;
}

TEST(Materials, InlineMaterialsAndMissingOnes) {
  RenderScene s("meshes");
  const Material& glass = s.Get<MeshRenderer>("Glass").sharedMaterial();
  EXPECT_TRUE(glass.transparent);
  EXPECT_FLOAT_EQ(glass.GetColor("_BaseColor").a, 0.3f);
  EXPECT_FALSE(glass.HasProperty("_EmissionColor"));
  EXPECT_EQ(glass.GetColor("_EmissionColor"), (Color{0, 0, 0, 0}));

  MeshRenderer& wedge = s.Get<MeshRenderer>("Wedge");
  EXPECT_THROW(wedge.material(), NullReferenceError);
  std::vector<MeshDraw> draws;
  s.render.CollectMeshDraws(draws);
  EXPECT_EQ(draws.size(), 3u);  // a renderer without a material draws nothing
}

}  // namespace
}  // namespace sd::test
