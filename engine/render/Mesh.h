#pragma once
// Triangle meshes: the built-in shapes and mesh asset files (game/assets/meshes/*.json).
// Front faces wind clockwise seen from the front, so cross(b - a, c - a) is the outward
// normal of triangle (a, b, c) in the engine's left-handed frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

namespace sd {

struct Mesh {
  std::string source;  // the built-in's name ("Box") or the asset path ("meshes/rock.json")
  bool builtIn = false;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // one a position
  std::vector<Vec2> uvs;      // one a position; (0, 0) is the image's top left
  std::vector<uint32_t> indices;  // three a triangle
};

using MeshHandle = std::shared_ptr<const Mesh>;

// "Box", "Plane", "Cylinder", "Sphere": each fits the unit cube centred on the origin
// (the plane is 1 x 1 in x and z, facing +y). Null for any other name.
MeshHandle MakeBuiltInMesh(const std::string& name);
const std::vector<std::string>& BuiltInMeshNames();

// Throws std::runtime_error saying what is wrong with the file.
Mesh LoadMeshFile(const std::string& path);

// "Box" for a built-in, or {"asset": "meshes/x.json"}.
template <>
struct FieldCodec<MeshHandle> {
  static void Read(const Json& j, MeshHandle& v, LoadContext& ctx);
  static Json Write(const MeshHandle& v);
};

}  // namespace sd
