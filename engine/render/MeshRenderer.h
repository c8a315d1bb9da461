#pragma once
// Draws a mesh with a material at its object's transform.
//
// Materials are shared: renderers that name the same material asset hold one Material.
// material() gives this renderer its own copy the first time it is called, so writing
// through it (SetColor("_EmissionColor", ...)) changes this object only;
// sharedMaterial() reads without copying.
#include "engine/core/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sd {

class MeshRenderer : public Component {
  SD_COMPONENT(MeshRenderer)
 public:
  MeshHandle mesh;

  // This renderer's own material, copied from the shared one on first use.
  // Throws NullReferenceError when the renderer has no material.
  Material& material();
  const Material& sharedMaterial() const;
  const MaterialHandle& sharedMaterialHandle() const { return material_; }
  // Replaces the material; the renderer shares it again until material() is called.
  void setSharedMaterial(MaterialHandle material);
  bool hasOwnMaterial() const { return ownMaterial_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  MaterialHandle material_;
  bool ownMaterial_ = false;
};

}  // namespace sd
