#pragma once
// Static level geometry as triangles, read from a small JSON asset (see docs/formats.md,
// "Physics"): {"vertices": [[x, y, z], ...], "triangles": [[a, b, c], ...]}.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

namespace sd {

struct TriangleMesh {
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three a triangle
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// Throws LoadError naming the file and what is wrong.
TriangleMesh LoadTriangleMesh(const std::string& path);

// A mesh asset as a scene field: {"asset": "meshes/level.json"}.
struct MeshAsset {
  std::string path;  // relative to game/assets
  std::shared_ptr<const TriangleMesh> data;
};

template <>
struct FieldCodec<MeshAsset> {
  static void Read(const Json& j, MeshAsset& v, LoadContext& ctx);
  static Json Write(const MeshAsset& v);
};

}  // namespace sd
