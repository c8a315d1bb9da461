/*
 * Reads a mesh reference from scene JSON, loading the mesh at once, and writes back its path
 * alone.
 */
#include "engine/physics/MeshAsset.h"

namespace sd {

void FieldCodec<MeshAsset>::Read(const Json& j, MeshAsset& v, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string() || j.size() != 1)
    ctx.Fail("expected {\"asset\": \"meshes/NAME.json\"}, got " + Excerpt(j));
  // Filled apart from v and moved in last, so an exception on the way leaves v as it was.
  MeshAsset out;
  out.path = j["asset"].get<std::string>();
  const std::string full = ctx.AssetPath(out.path);
  try {
    out.data = std::make_shared<const Mesh>(LoadMeshFile(full, out.path));
  } catch (const LoadError& e) {
    ctx.Fail(e.what());
  }
  v = std::move(out);
}

Json FieldCodec<MeshAsset>::Write(const MeshAsset& v) {
  if (v.path.empty()) return nullptr;
  return Json{{"asset", v.path}};
}

}  // namespace sd
