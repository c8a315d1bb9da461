/*
 * Turns a mesh's JSON document into vertex lists and triangle indices, checking every entry on the
 * way. Positions are read first, because the index range and the lengths of the normals and uvs
 * are all checked against their count. Normals left out are computed from the triangles, and uvs
 * left out become zeros, so a finished mesh has one of each for every position.
 */
#include "engine/core/MeshFile.h"

#include <cmath>

#include "engine/core/FieldCodec.h"

namespace sd {

namespace {

// The key must be present: indexing a const Json with a missing key is undefined, so callers test
// contains() first.
const Json& List(const Json& doc, const char* key, LoadContext& ctx) {
  if (!doc[key].is_array()) ctx.Fail(std::string("\"") + key + "\": expected a list");
  return doc[key];
}

// Reads `key`'s entries, one a position, each as `T` ([x, y, z] or [u, v]).
template <class T>
void ReadPerPosition(const Json& doc, const char* key, const Mesh& m, std::vector<T>& out, LoadContext& ctx) {
  const Json& list = List(doc, key, ctx);
  if (list.size() != m.positions.size()) ctx.Fail(std::string("\"") + key + "\": expected one a position");
  for (size_t i = 0; i < list.size(); ++i) {
    // Names the entry being read, such as ": normals[3]", for an error raised inside ReadValue.
    LoadScope scope(ctx, std::string(": ") + key + "[" + std::to_string(i) + "]");
    out.push_back(ReadValue<T>(list[i], ctx));
  }
}

// Smooth normals: each vertex takes the area-weighted sum of its triangles' normals.
void ComputeNormals(Mesh& m) {
  m.normals.assign(m.positions.size(), Vec3{0, 0, 0});
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    // Left unnormalized on purpose: its length is twice the triangle's area, which gives the
    // weighting. For a = (0, 0, 0), b = (0, 0, 2), c = (2, 0, 0) it is (0, 4, 0), for an area of
    // 2.
    const Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    m.normals[a] += n;
    m.normals[b] += n;
    m.normals[c] += n;
  }
  // A vertex in no triangle, or only in flat ones, has a zero sum; normalizing that would give
  // NaN, so it points up.
  for (auto& n : m.normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vec3{0, 1, 0};
}

Mesh ReadMesh(const Json& doc, LoadContext& ctx) {
  ExpectKeys(doc, {"positions", "normals", "uvs", "triangles"}, "{\"positions\": [...], \"triangles\": [...]}", ctx);
  if (!doc.contains("positions") || !doc.contains("triangles")) ctx.Fail("a mesh needs \"positions\" and \"triangles\"");
  Mesh m;
  const Json& positions = List(doc, "positions", ctx);
  for (size_t i = 0; i < positions.size(); ++i) {
    LoadScope scope(ctx, ": positions[" + std::to_string(i) + "]");
    m.positions.push_back(ReadValue<Vec3>(positions[i], ctx));
  }
  const Json& triangles = List(doc, "triangles", ctx);
  for (size_t i = 0; i < triangles.size(); ++i) {
    LoadScope scope(ctx, ": triangles[" + std::to_string(i) + "]");
    const Json& t = triangles[i];
    if (!t.is_array() || t.size() != 3) ctx.Fail("expected three position indices [a, b, c], got " + Excerpt(t));
    for (const Json& index : t) {
      // Compared as doubles before the cast, so a negative, fractional or huge number is refused
      // rather than wrapped. With 4 positions, 3 and 3.0 pass while 4 and 1.5 fail. The number
      // test comes first because get<double>() throws on a string.
      if (!index.is_number() || index.get<double>() < 0 || index.get<double>() >= static_cast<double>(m.positions.size()) ||
          std::floor(index.get<double>()) != index.get<double>())
        ctx.Fail(Excerpt(index) + " is not a position index (0 to " + std::to_string(static_cast<long long>(m.positions.size()) - 1) + ")");
      m.indices.push_back(static_cast<uint32_t>(index.get<double>()));
    }
  }
  // Also rules out a mesh without positions, since no index could have passed above.
  if (m.indices.empty()) ctx.Fail("\"triangles\": expected at least one triangle");
  if (doc.contains("normals")) ReadPerPosition(doc, "normals", m, m.normals, ctx);
  else ComputeNormals(m);
  if (doc.contains("uvs")) ReadPerPosition(doc, "uvs", m, m.uvs, ctx);
  else m.uvs.assign(m.positions.size(), Vec2{0, 0});
  return m;
}

}  // namespace

Mesh LoadMeshFile(const std::string& path, const std::string& source) {
  Mesh m = ReadDataFile(path, ReadMesh);
  // `path` is what gets opened; `source` is only the name the mesh keeps.
  m.source = source;
  return m;
}

}  // namespace sd
