#pragma once
// Triangle meshes and their asset files (game/assets/meshes/NAME.json, docs/formats.md):
// one format that a MeshRenderer draws and a MeshCollider collides with. Front faces wind
// clockwise seen from the front, so cross(b - a, c - a) is the outward normal of triangle
// (a, b, c) in the engine's left-handed frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sd {

struct Mesh {
  std::string source;  // a built-in's name ("Box") or the asset path ("meshes/rock.json")
  bool builtIn = false;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;      // one a position
  std::vector<Vec2> uvs;          // one a position; (0, 0) is the image's top left
  std::vector<uint32_t> indices;  // three a triangle
};

using MeshHandle = std::shared_ptr<const Mesh>;

// Reads a mesh asset; `source` names it in the mesh. Throws LoadError naming the file and
// the entry at fault.
Mesh LoadMeshFile(const std::string& path, const std::string& source);

}  // namespace sd
