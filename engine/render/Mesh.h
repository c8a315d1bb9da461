#pragma once
// The meshes a renderer draws: the built-in shapes and mesh asset files (engine/core/MeshFile.h).
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/MeshFile.h"

namespace sd {

// "Box", "Plane", "Cylinder", "Sphere": each fits the unit cube centred on the origin
// (the plane is 1 x 1 in x and z, facing +y). Null for any other name.
MeshHandle MakeBuiltInMesh(const std::string& name);
const std::vector<std::string>& BuiltInMeshNames();

// "Box" for a built-in, or {"asset": "meshes/x.json"}.
template <>
struct FieldCodec<MeshHandle> {
  static void Read(const Json& j, MeshHandle& v, LoadContext& ctx);
  static Json Write(const MeshHandle& v);
};

}  // namespace sd
