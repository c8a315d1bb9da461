/*
 * Derives world-space values by walking up the parent chain on each call. Nothing is cached, so a
 * change to a parent shows at once, and the cost grows with depth. World setters convert to the
 * parent's space and store only local values.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace sd {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

// Scale applies first, then rotation, then translation: with position (1,0,0), scale 2 and no
// rotation, the point (1,0,0) maps to (3,0,0).
Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorldMatrix() const {
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

// Multiplies per axis and ignores rotations between the levels.
Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

void Transform::setRotation(Quat world) {
  const Transform* p = parent();
  // Removes the parent's rotation: parent 30 and world 50 degrees about one axis leave 20.
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(Vec3 world, Quat worldRotation) {
  setPosition(world);
  setRotation(worldRotation);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f)); }

}  // namespace sd
