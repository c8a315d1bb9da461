/*
 * Turns engine meshes into vertex arrays with their buffers and caches them by mesh address. Get
 * uploads a mesh on its first request, and DropUnused and the destructor delete the GL objects
 * again. All of it needs the GL context to be current, the destructor included.
 */
#include <epoxy/gl.h>

#include "engine/backend/desktop/GpuMeshCache.h"

#include <cstdint>

namespace sd {

namespace {

void Free(GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vertexArray);
  glDeleteBuffers(1, &m.vertexBuffer);
  glDeleteBuffers(1, &m.indexBuffer);
}

GpuMesh Upload(const MeshHandle& mesh) {
  GpuMesh g;
  g.mesh = mesh;
  g.indexCount = static_cast<int>(mesh->indices.size());
  // One buffer: all positions, then all normals, then all UVs.
  const size_t n = mesh->positions.size();
  // Four vertices give 48 bytes of positions, normals from byte 48 and UVs from byte 96, 128 bytes
  // in all. The count comes from the positions, so normals and UVs must be as long.
  const size_t positionBytes = n * sizeof(Vec3), normalBytes = n * sizeof(Vec3), uvBytes = n * sizeof(Vec2);
  glGenVertexArrays(1, &g.vertexArray);
  glBindVertexArray(g.vertexArray);
  glGenBuffers(1, &g.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positionBytes + normalBytes + uvBytes), nullptr, GL_STATIC_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(positionBytes), mesh->positions.data());
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(positionBytes), static_cast<GLsizeiptr>(normalBytes), mesh->normals.data());
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(positionBytes + normalBytes), static_cast<GLsizeiptr>(uvBytes),
                  mesh->uvs.data());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(positionBytes));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(positionBytes + normalBytes));
  glGenBuffers(1, &g.indexBuffer);
  // The vertex array records this binding, so it must be bound here; drawing then needs only the
  // vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  return g;
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, m] : meshes_) Free(m);
}

const GpuMesh& GpuMeshCache::Get(const MeshHandle& mesh) {
  // A hit returns the first upload, so later changes to the mesh's data do not reach the GPU.
  auto it = meshes_.find(mesh.get());
  if (it == meshes_.end()) it = meshes_.emplace(mesh.get(), Upload(mesh)).first;
  return it->second;
}

void GpuMeshCache::DropUnused() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // A count of one means that only the cache's own handle is left.
    if (it->second.mesh.use_count() == 1) {
      Free(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sd
