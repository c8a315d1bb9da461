// Built-in meshes face outwards and fit the unit cube; mesh and material assets load,
// and bad ones fail the scene with an error naming the object and field.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/render/MeshRenderer.h"
#include "tests/render/RenderScene.h"

namespace sd::test {
namespace {

TEST(BuiltInMeshes, FaceOutwardsAndFitTheUnitCube) {
  for (const std::string& name : BuiltInMeshNames()) {
    SCOPED_TRACE(name);
    MeshHandle mesh = MakeBuiltInMesh(name);
    ASSERT_NE(mesh, nullptr);
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    // The unit cube is centred on the origin, so no coordinate may pass half a unit; the small
    // slack is for rounding in computed points.
    for (Vec3 p : mesh->positions)
      for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(p[axis]), 0.5f + 1e-5f);
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
      const Vec3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                 c = mesh->positions[mesh->indices[t + 2]];
      // The cross product follows the order of the corners, so its direction tells which way the
      // triangle faces. Its length is twice the area, which is zero for a collapsed triangle.
      const Vec3 face = glm::cross(b - a, c - a);
      ASSERT_GT(glm::length(face), 1e-7f) << "a flat triangle at " << t / 3;
      // Every shape is convex about the origin (the plane lies through it, facing up).
      const Vec3 outward = name == "Plane" ? Vec3{0, 1, 0} : (a + b + c) / 3.0f;
      EXPECT_GT(glm::dot(face, outward), 0) << "triangle " << t / 3 << " faces inwards";
      // A vertex normal may lean away from the face, as on a smoothly shaded curve, so it only has
      // to lie on the same side.
      for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(mesh->normals[mesh->indices[t + k]], face), 0) << "triangle " << t / 3;
    }
  }
  // An unknown name gives a null handle here; in a scene file the same name becomes the load error
  // of the bad_mesh_builtin case below.
  EXPECT_EQ(MakeBuiltInMesh("Capsule"), nullptr);
}

TEST(MeshAssets, LoadWithComputedNormalsAndShareAcrossRenderers) {
  RenderScene s("meshes");
  const Mesh& wedge = *s.Get<MeshRenderer>("Wedge").mesh;
  EXPECT_EQ(wedge.source, "meshes/wedge.json");
  ASSERT_EQ(wedge.indices.size(), 3u);
  EXPECT_EQ(wedge.normals[0], Vec3(0, 0, -1));
  // The handles themselves are compared, so both renderers must hold the same mesh object; two
  // equal copies would fail.
  EXPECT_EQ(s.Get<MeshRenderer>("Red").mesh, s.Get<MeshRenderer>("Blue").mesh);
}

TEST(RenderLoadErrors, NameTheObjectTheFieldAndTheFault) {
  struct Case {
    const char* scene;
    std::vector<std::string> mentions;
  };
  const std::vector<Case> cases = {
      {"bad_mesh_index", {"object 'Rock'", "field 'mesh'", "meshes/bad_index.json", "triangles[0]", "not a position index"}},
      {"bad_mesh_missing", {"object 'Rock'", "field 'mesh'", "meshes/nowhere.json", "not found"}},
      {"bad_mesh_builtin", {"object 'Rock'", "field 'mesh'", "\"Capsule\"", "Box, Plane, Cylinder, Sphere"}},
      {"bad_material_colour", {"object 'Rock'", "field 'material'", "materials/bad_colour.json", "_BaseColor", "colour"}},
      {"bad_camera_fov", {"object 'Player/Eyes'", "VirtualCamera", "fieldOfView", "between 0 and 180"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    try {
      // The constructor loads the scene, so the LoadError comes from this line. An exception of
      // another type is not caught below and fails the test.
      RenderScene s(c.scene);
      // Without this line a bad scene that loaded quietly would pass, since the checks sit in the
      // catch block.
      ADD_FAILURE() << "the scene loaded";
    } catch (const LoadError& e) {
      const std::string what = e.what();
      for (auto& m : c.mentions) EXPECT_NE(what.find(m), std::string::npos) << what << "\n  lacks: " << m;
    }
  }
}

}  // namespace
}  // namespace sd::test
