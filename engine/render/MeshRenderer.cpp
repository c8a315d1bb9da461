/*
 * Lets a renderer either share a material or own a copy, and lists it with the render module while
 * it is enabled. The flag ownMaterial_ says which of the two material_ holds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"

#include "engine/core/GameObject.h"

namespace sd {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  t.field("mesh", &MeshRenderer::mesh).field("material", &MeshRenderer::material_).state("ownMaterial", &MeshRenderer::ownMaterial_);
}

const Material& MeshRenderer::sharedMaterial() const {
  if (!material_) throw NullReferenceError("the MeshRenderer of '" + gameObject().path() + "' has no material");
  return *material_;
}

Material& MeshRenderer::material() {
  if (!ownMaterial_) {
    // sharedMaterial() throws on a missing material before anything has changed, so the flag stays
    // false.
    material_ = std::make_shared<Material>(sharedMaterial());
    ownMaterial_ = true;
  }
  return *material_;
}

void MeshRenderer::setSharedMaterial(MaterialHandle material) {
  material_ = std::move(material);
  // Without this reset, material() would hand out the shared material for writing.
  ownMaterial_ = false;
}

void MeshRenderer::OnEnable() { engine().module<RenderModule>().Join(*this); }

void MeshRenderer::OnDisable() { engine().module<RenderModule>().Leave(*this); }

SD_REGISTER_COMPONENT(MeshRenderer)

}  // namespace sd
