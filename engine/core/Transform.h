/*
 * Stores only local values and a reference to the owning object, through which the parent is
 * found. World-space getters and setters are computed from these, so moving a parent carries its
 * children along without touching them.
 */
#pragma once
// Position, rotation and scale of an object, local to its parent, with world-space views.
#include <vector>

#include "engine/core/Math.h"

namespace sd {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  // Bound to one owner by reference, so a copy would answer for the wrong object.
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  // Normalized because a quaternion that is not of unit length would also scale what it rotates.
  void setLocalRotation(Quat q) { localRotation_ = glm::normalize(q); }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { localRotation_ = EulerToQuat(degrees); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  void SetPositionAndRotation(Vec3 world, Quat worldRotation);
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(EulerToQuat(degrees)); }

  // The axes come from rotation alone, so they keep their length whatever the scale.
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 localMatrix() const;
  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Unlike TransformPoint, this applies neither position nor scale.
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

 private:
  GameObject& owner_;
  Vec3 localPosition_{0, 0, 0};
  // The identity rotation, with w first.
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace sd
