#pragma once
// A mesh asset as a collider's scene field: {"asset": "meshes/level.json"}, the same
// files a MeshRenderer draws (engine/core/MeshFile.h).
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/MeshFile.h"

namespace sd {

struct MeshAsset {
  std::string path;  // relative to game/assets
  std::shared_ptr<const Mesh> data;
};

template <>
struct FieldCodec<MeshAsset> {
  static void Read(const Json& j, MeshAsset& v, LoadContext& ctx);
  static Json Write(const MeshAsset& v);
};

}  // namespace sd
