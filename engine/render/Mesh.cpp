#include "engine/render/Mesh.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "engine/render/RenderModule.h"

namespace sd {

namespace {

constexpr int kSlices = 24;  // around the sphere and the cylinder
constexpr int kStacks = 16;  // from pole to pole of the sphere

uint32_t AddVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }

// A unit square facing n, centred at `centre`; cross(u, v) = n keeps it clockwise from the front.
void AddQuad(Mesh& m, Vec3 centre, Vec3 n, Vec3 u, Vec3 v) {
  const uint32_t q0 = AddVertex(m, centre - 0.5f * u - 0.5f * v, n, {0, 1});
  const uint32_t q1 = AddVertex(m, centre + 0.5f * u - 0.5f * v, n, {1, 1});
  const uint32_t q2 = AddVertex(m, centre + 0.5f * u + 0.5f * v, n, {1, 0});
  const uint32_t q3 = AddVertex(m, centre - 0.5f * u + 0.5f * v, n, {0, 0});
  AddTriangle(m, q0, q1, q2);
  AddTriangle(m, q0, q2, q3);
}

Mesh Box() {
  Mesh m;
  const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  const struct { Vec3 n, u, v; } faces[] = {{x, y, z}, {-x, z, y}, {y, z, x}, {-y, x, z}, {z, x, y}, {-z, y, x}};
  for (auto& f : faces) AddQuad(m, 0.5f * f.n, f.n, f.u, f.v);
  return m;
}

Mesh Plane() {
  Mesh m;
  AddQuad(m, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});
  return m;
}

// A grid over (around, down) whose corners come from `at`; quads (i, j) -> (i + 1, j + 1).
template <class At>
void AddGrid(Mesh& m, int columns, int rows, At at) {
  const uint32_t first = static_cast<uint32_t>(m.positions.size());
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) {
      const float u = static_cast<float>(i) / columns, v = static_cast<float>(j) / rows;
      auto [p, n] = at(u, v);
      AddVertex(m, p, n, {u, v});
    }
  auto index = [&](int i, int j) { return first + static_cast<uint32_t>(j * (columns + 1) + i); };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      const uint32_t q00 = index(i, j), q10 = index(i + 1, j), q11 = index(i + 1, j + 1), q01 = index(i, j + 1);
      // Rows that meet at a pole have one side of zero length: drop the flat triangle.
      if (m.positions[q00] != m.positions[q10]) AddTriangle(m, q00, q10, q11);
      if (m.positions[q11] != m.positions[q01]) AddTriangle(m, q00, q11, q01);
    }
}

Mesh Sphere() {
  Mesh m;
  AddGrid(m, kSlices, kStacks, [](float u, float v) {
    const float phi = u * 2 * std::numbers::pi_v<float>, theta = v * std::numbers::pi_v<float>;
    Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    // Exactly on the axis at the poles, so that the rows meeting there are seen to be flat.
    if (v == 0 || v == 1) n = {0, v == 0 ? 1.0f : -1.0f, 0};
    return std::pair{0.5f * n, n};
  });
  return m;
}

Mesh Cylinder() {
  Mesh m;
  auto rim = [](float u) {
    const float phi = u * 2 * std::numbers::pi_v<float>;
    return Vec3{std::cos(phi), 0, std::sin(phi)};
  };
  AddGrid(m, kSlices, 1, [&](float u, float v) { return std::pair{0.5f * rim(u) + Vec3{0, 0.5f - v, 0}, rim(u)}; });
  for (float side : {1.0f, -1.0f}) {
    const Vec3 n{0, side, 0};
    const uint32_t centre = AddVertex(m, 0.5f * n, n, {0.5f, 0.5f});
    for (int i = 0; i < kSlices; ++i) {
      const Vec3 a = rim(static_cast<float>(i) / kSlices), b = rim(static_cast<float>(i + 1) / kSlices);
      const uint32_t ia = AddVertex(m, 0.5f * a + 0.5f * n, n, {0.5f + 0.5f * a.x, 0.5f - 0.5f * a.z});
      const uint32_t ib = AddVertex(m, 0.5f * b + 0.5f * n, n, {0.5f + 0.5f * b.x, 0.5f - 0.5f * b.z});
      // The rim turns from +x towards +z; the top cap takes it backwards to face up.
      if (side > 0) AddTriangle(m, centre, ib, ia);
      else AddTriangle(m, centre, ia, ib);
    }
  }
  return m;
}

[[noreturn]] void Bad(const std::string& what) { throw std::runtime_error(what); }

std::vector<float> Numbers(const Json& j, size_t count, const std::string& what) {
  if (!j.is_array() || j.size() != count) Bad(what + ": expected " + std::to_string(count) + " numbers, got " + j.dump());
  std::vector<float> out;
  for (auto& e : j) {
    if (!e.is_number()) Bad(what + ": expected numbers, got " + j.dump());
    out.push_back(e.get<float>());
  }
  return out;
}

const Json& List(const Json& doc, const char* key) {
  if (!doc[key].is_array()) Bad(std::string("\"") + key + "\": expected a list");
  return doc[key];
}

// Smooth normals: each vertex takes the area-weighted sum of its triangles' normals.
void ComputeNormals(Mesh& m) {
  m.normals.assign(m.positions.size(), Vec3{0, 0, 0});
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    const Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    m.normals[a] += n;
    m.normals[b] += n;
    m.normals[c] += n;
  }
  for (auto& n : m.normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vec3{0, 1, 0};
}

}  // namespace

const std::vector<std::string>& BuiltInMeshNames() {
  static const std::vector<std::string> names = {"Box", "Plane", "Cylinder", "Sphere"};
  return names;
}

MeshHandle MakeBuiltInMesh(const std::string& name) {
  Mesh m;
  if (name == "Box") m = Box();
  else if (name == "Plane") m = Plane();
  else if (name == "Cylinder") m = Cylinder();
  else if (name == "Sphere") m = Sphere();
  else return nullptr;
  m.source = name;
  m.builtIn = true;
  return std::make_shared<const Mesh>(std::move(m));
}

Mesh LoadMeshFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) Bad("cannot read the file");
  std::stringstream text;
  text << in.rdbuf();
  Json doc;
  try {
    doc = Json::parse(text.str(), nullptr, true, true);
  } catch (const Json::parse_error& e) {
    Bad(std::string("malformed JSON: ") + e.what());
  }
  if (!doc.is_object()) Bad("expected {\"positions\": [...], \"triangles\": [...]}");
  for (auto& [key, value] : doc.items())
    if (key != "positions" && key != "normals" && key != "uvs" && key != "triangles")
      Bad("unknown key \"" + key + "\" (expected positions, normals, uvs, triangles)");
  if (!doc.contains("positions") || !doc.contains("triangles")) Bad("a mesh needs \"positions\" and \"triangles\"");
  Mesh m;
  const Json& positions = List(doc, "positions");
  for (size_t i = 0; i < positions.size(); ++i) {
    auto f = Numbers(positions[i], 3, "positions[" + std::to_string(i) + "]");
    m.positions.push_back({f[0], f[1], f[2]});
  }
  const Json& triangles = List(doc, "triangles");
  for (size_t i = 0; i < triangles.size(); ++i) {
    const std::string where = "triangles[" + std::to_string(i) + "]";
    auto f = Numbers(triangles[i], 3, where);
    for (float index : f) {
      if (index < 0 || index >= static_cast<float>(m.positions.size()) || std::floor(index) != index)
        Bad(where + ": " + Json(index).dump() + " is not a position index (0 to " + std::to_string(m.positions.size() - 1) + ")");
      m.indices.push_back(static_cast<uint32_t>(index));
    }
  }
  if (m.indices.empty()) Bad("\"triangles\": expected at least one triangle");
  if (doc.contains("normals")) {
    const Json& normals = List(doc, "normals");
    if (normals.size() != m.positions.size()) Bad("\"normals\": expected one a position");
    for (size_t i = 0; i < normals.size(); ++i) {
      auto f = Numbers(normals[i], 3, "normals[" + std::to_string(i) + "]");
      m.normals.push_back({f[0], f[1], f[2]});
    }
  } else {
    ComputeNormals(m);
  }
  if (doc.contains("uvs")) {
    const Json& uvs = List(doc, "uvs");
    if (uvs.size() != m.positions.size()) Bad("\"uvs\": expected one a position");
    for (size_t i = 0; i < uvs.size(); ++i) {
      auto f = Numbers(uvs[i], 2, "uvs[" + std::to_string(i) + "]");
      m.uvs.push_back({f[0], f[1]});
    }
  } else {
    m.uvs.assign(m.positions.size(), Vec2{0, 0});
  }
  return m;
}

void FieldCodec<MeshHandle>::Read(const Json& j, MeshHandle& v, LoadContext& ctx) {
  if (j.is_null()) return void(v = nullptr);
  std::string names;
  for (auto& n : BuiltInMeshNames()) names += (names.empty() ? "" : ", ") + n;
  if (j.is_string()) {
    const std::string name = j.get<std::string>();
    if (!MakeBuiltInMesh(name)) ctx.Fail("unknown built-in mesh \"" + name + "\" (the built-ins are " + names + ")");
    Engine* engine = Engine::CurrentOrNull();
    v = engine ? engine->module<RenderModule>().meshes().Get("builtin:" + name, [&] { return MakeBuiltInMesh(name); })
               : MakeBuiltInMesh(name);
    return;
  }
  if (!j.is_object() || j.size() != 1 || !j.contains("asset") || !j["asset"].is_string())
    ctx.Fail("expected a built-in mesh (" + names + ") or {\"asset\": \"meshes/NAME.json\"}, got " + j.dump());
  const std::string relative = j["asset"].get<std::string>();
  const std::string full = ctx.AssetPath(relative);
  auto load = [&]() -> MeshHandle {
    try {
      Mesh m = LoadMeshFile(full);
      m.source = relative;
      return std::make_shared<const Mesh>(std::move(m));
    } catch (const std::runtime_error& e) {
      ctx.Fail("mesh assets/" + relative + ": " + e.what());
    }
  };
  Engine* engine = Engine::CurrentOrNull();
  v = engine ? engine->module<RenderModule>().meshes().Get(full, load) : load();
}

Json FieldCodec<MeshHandle>::Write(const MeshHandle& v) {
  if (!v) return nullptr;
  if (v->builtIn) return v->source;
  return Json{{"asset", v->source}};
}

}  // namespace sd
