/*
 * Reads a triangle mesh from JSON, checking the values before the mesh is handed out, and lets a
 * scene field refer to one by its path. Vertices are read before triangles because each index is
 * checked against the vertex count. Failures in the file travel as LoadError to the field codec,
 * which passes their message to the load context.
 */
#include "engine/physics/TriangleMesh.h"
#include "engine/core/JsonFile.h"

#include <cmath>

#include "engine/core/Errors.h"

namespace sd {

TriangleMesh LoadTriangleMesh(const std::string& path) {
  const Json doc = ReadJsonFile(path, path);
  // Throws, so the code after a failed check can rely on what was checked.
  auto fail = [&](const std::string& what) { throw LoadError(path + ": " + what); };
  if (!doc.is_object() || !doc.contains("vertices") || !doc.contains("triangles"))
    fail("expected {\"vertices\": [[x, y, z], ...], \"triangles\": [[a, b, c], ...]}");
  for (auto& [key, value] : doc.items())
    if (key != "vertices" && key != "triangles") fail("unknown key \"" + key + "\"");

  TriangleMesh mesh;
  const Json& vertices = doc["vertices"];
  if (!vertices.is_array()) fail("vertices: expected a list of [x, y, z]");
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Json& v = vertices[i];
    const std::string where = "vertices[" + std::to_string(i) + "]";
    if (!v.is_array() || v.size() != 3) fail(where + ": expected [x, y, z], got " + v.dump());
    Vec3 p;
    for (int k = 0; k < 3; ++k) {
      if (!v[k].is_number() || !std::isfinite(v[k].get<double>())) fail(where + ": expected finite numbers, got " + v.dump());
      p[k] = v[k].get<float>();
    }
    mesh.vertices.push_back(p);
  }
  const Json& triangles = doc["triangles"];
  if (!triangles.is_array() || triangles.empty()) fail("triangles: expected a non-empty list of [a, b, c]");
  for (size_t i = 0; i < triangles.size(); ++i) {
    const Json& t = triangles[i];
    const std::string where = "triangles[" + std::to_string(i) + "]";
    if (!t.is_array() || t.size() != 3) fail(where + ": expected three vertex numbers [a, b, c], got " + t.dump());
    for (int k = 0; k < 3; ++k) {
      // Compared as long long before the narrowing to int, so a huge number cannot wrap into
      // range. With 4 vertices, 0 to 3 pass; with none, every index fails, so a mesh without
      // vertices is never returned.
      if (!t[k].is_number_integer() || t[k].get<long long>() < 0 || t[k].get<long long>() >= static_cast<long long>(mesh.vertices.size()))
        fail(where + ": vertex numbers run from 0 to " + std::to_string(static_cast<long long>(mesh.vertices.size()) - 1) + ", got " + t.dump());
      mesh.indices.push_back(t[k].get<int>());
    }
  }
  return mesh;
}

// The asset is built in a local and moved into v last, so an exception on the way leaves v as it
// was.
void FieldCodec<MeshAsset>::Read(const Json& j, MeshAsset& v, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string() || j.size() != 1)
    ctx.Fail("expected {\"asset\": \"meshes/NAME.json\"}, got " + j.dump());
  MeshAsset out;
  out.path = j["asset"].get<std::string>();
  const std::string full = ctx.AssetPath(out.path);
  try {
    out.data = std::make_shared<const TriangleMesh>(LoadTriangleMesh(full));
  } catch (const LoadError& e) {
    ctx.Fail(e.what());
  }
  v = std::move(out);
}

// Only the path is written, since the triangles stay in their own file; an unset asset becomes
// null.
Json FieldCodec<MeshAsset>::Write(const MeshAsset& v) {
  if (v.path.empty()) return nullptr;
  return Json{{"asset", v.path}};
}

}  // namespace sd
