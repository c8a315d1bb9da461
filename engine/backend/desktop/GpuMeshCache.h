#pragma once
// Meshes uploaded to the GPU, one vertex array each, kept while some renderer uses the mesh.
#include <map>

#include "engine/render/Mesh.h"

namespace sd {

struct GpuMesh {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
  MeshHandle mesh;  // keeps the mesh, so its address is not reused while the upload lives
};

class GpuMeshCache {
 public:
  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  // The upload of the mesh, made on first use.
  const GpuMesh& Get(const MeshHandle& mesh);
  // Frees the uploads of meshes nobody else holds any more (after a scene change).
  void DropUnused();

 private:
  std::map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace sd
