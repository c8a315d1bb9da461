/*
 * Builds the four built-in shapes as vertex and index lists, and converts mesh handles to and from
 * JSON. The box and the plane are made of quads, the sphere and the cylinder's side of grids; the
 * helpers append to the mesh they are given, so one shape can combine several parts. Reading a
 * handle goes through the render module's mesh cache when an engine is current, and otherwise
 * builds or loads the mesh directly.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <numbers>

#include "engine/render/RenderModule.h"

namespace sd {

namespace {

constexpr int kSlices = 24;  // around the sphere and the cylinder
constexpr int kStacks = 16;  // from pole to pole of the sphere

// The three arrays grow together, so one index addresses a vertex's position, normal and texture
// coordinate. The result is that index, ready for AddTriangle.
uint32_t AddVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }

// A unit square facing n, centred at `centre`; cross(u, v) = n keeps it clockwise from the front.
void AddQuad(Mesh& m, Vec3 centre, Vec3 n, Vec3 u, Vec3 v) {
  // The second texture coordinate runs against v: the -v edge gets 1 and the +v edge gets 0. For
  // the plane (u = +z, v = +x) this first corner is (-0.5, 0, -0.5).
  const uint32_t q0 = AddVertex(m, centre - 0.5f * u - 0.5f * v, n, {0, 1});
  const uint32_t q1 = AddVertex(m, centre + 0.5f * u - 0.5f * v, n, {1, 1});
  const uint32_t q2 = AddVertex(m, centre + 0.5f * u + 0.5f * v, n, {1, 0});
  const uint32_t q3 = AddVertex(m, centre - 0.5f * u + 0.5f * v, n, {0, 0});
  // Both triangles share the diagonal q0 to q2 and turn the same way, so they face the same side.
  AddTriangle(m, q0, q1, q2);
  AddTriangle(m, q0, q2, q3);
}

Mesh Box() {
  Mesh m;
  const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  // Each row must satisfy cross(u, v) = n, for instance y cross z = x; swapping u and v would turn
  // that face inside out. Faces share no vertices, because a corner needs a different normal on
  // each of its three faces: 24 vertices in all.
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
  // The mesh may already hold other parts, so the grid's indices start after them.
  const uint32_t first = static_cast<uint32_t>(m.positions.size());
  // Both loops include their end, giving (columns + 1) * (rows + 1) vertices. On a closed shape
  // the last column repeats the first one's place but has u = 1, so the texture does not run
  // backwards across the seam.
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) {
      const float u = static_cast<float>(i) / columns, v = static_cast<float>(j) / rows;
      auto [p, n] = at(u, v);
      AddVertex(m, p, n, {u, v});
    }
  // Vertices lie row by row: in the sphere, with 24 columns, index(0, 1) is first + 25.
  auto index = [&](int i, int j) { return first + static_cast<uint32_t>(j * (columns + 1) + i); };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      const uint32_t q00 = index(i, j), q10 = index(i + 1, j), q11 = index(i + 1, j + 1), q01 = index(i, j + 1);
      // Rows that meet at a pole have one side of zero length: drop the flat triangle.
      if (m.positions[q00] != m.positions[q10]) AddTriangle(m, q00, q10, q11);
      // In the sphere's last row q11 and q01 are both the lower pole, so only the other triangle
      // remains. The first and last rows give 24 triangles each and the 14 between them 48 each,
      // 720 in total.
      if (m.positions[q11] != m.positions[q01]) AddTriangle(m, q00, q11, q01);
    }
}

Mesh Sphere() {
  Mesh m;
  AddGrid(m, kSlices, kStacks, [](float u, float v) {
    // u goes once around from +x towards +z, and v goes from the top pole (theta = 0) to the
    // bottom one (theta = pi).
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
  // The side is a grid one row high, from y = 0.5 at v = 0 to y = -0.5 at v = 1. Its normals point
  // straight out, with no y part.
  AddGrid(m, kSlices, 1, [&](float u, float v) { return std::pair{0.5f * rim(u) + Vec3{0, 0.5f - v, 0}, rim(u)}; });
  for (float side : {1.0f, -1.0f}) {
    const Vec3 n{0, side, 0};
    // The caps need vertices of their own, since their normals point up or down while those of the
    // side are horizontal.
    const uint32_t centre = AddVertex(m, 0.5f * n, n, {0.5f, 0.5f});
    for (int i = 0; i < kSlices; ++i) {
      const Vec3 a = rim(static_cast<float>(i) / kSlices), b = rim(static_cast<float>(i + 1) / kSlices);
      // The cap shows a disc cut from the texture: the rim point at +x maps to (1, 0.5) and the
      // one at +z to (0.5, 0).
      const uint32_t ia = AddVertex(m, 0.5f * a + 0.5f * n, n, {0.5f + 0.5f * a.x, 0.5f - 0.5f * a.z});
      const uint32_t ib = AddVertex(m, 0.5f * b + 0.5f * n, n, {0.5f + 0.5f * b.x, 0.5f - 0.5f * b.z});
      // The rim turns from +x towards +z; the top cap takes it backwards to face up.
      if (side > 0) AddTriangle(m, centre, ib, ia);
      else AddTriangle(m, centre, ia, ib);
    }
  }
  return m;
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
  // For a built-in, source is the bare name, and builtIn tells Write to emit it as a plain string
  // instead of an asset object.
  m.source = name;
  m.builtIn = true;
  return std::make_shared<const Mesh>(std::move(m));
}

void FieldCodec<MeshHandle>::Read(const Json& j, MeshHandle& v, LoadContext& ctx) {
  if (j.is_null()) return void(v = nullptr);
  std::string names;
  for (auto& n : BuiltInMeshNames()) names += (names.empty() ? "" : ", ") + n;
  if (j.is_string()) {
    const std::string name = j.get<std::string>();
    // This mesh is built only to test the name and then dropped, so an unknown name fails before
    // the cache is asked.
    if (!MakeBuiltInMesh(name)) ctx.Fail("unknown built-in mesh \"" + name + "\" (the built-ins are " + names + ")");
    Engine* engine = Engine::CurrentOrNull();
    // The prefix keeps built-in names apart from the file paths that serve as keys in the same
    // cache.
    v = engine ? engine->module<RenderModule>().meshes().Get("builtin:" + name, [&] { return MakeBuiltInMesh(name); })
               : MakeBuiltInMesh(name);
    return;
  }
  if (!j.is_object() || j.size() != 1 || !j.contains("asset") || !j["asset"].is_string())
    ctx.Fail("expected a built-in mesh (" + names + ") or {\"asset\": \"meshes/NAME.json\"}, got " + Excerpt(j));
  const std::string relative = j["asset"].get<std::string>();
  const std::string full = ctx.AssetPath(relative);
  auto load = [&]() -> MeshHandle {
    try {
      return std::make_shared<const Mesh>(LoadMeshFile(full, relative));
    } catch (const LoadError& e) {
      ctx.Fail(e.what());
    }
  };
  Engine* engine = Engine::CurrentOrNull();
  v = engine ? engine->module<RenderModule>().meshes().Get(full, load) : load();
}

// Emits the three forms that Read accepts: null, "Box" or {"asset": ...}.
Json FieldCodec<MeshHandle>::Write(const MeshHandle& v) {
  if (!v) return nullptr;
  if (v->builtIn) return v->source;
  return Json{{"asset", v->source}};
}

}  // namespace sd
