#pragma once
// Vectors, rotations and the world convention: y up, z forward, x right.
// Euler angles are degrees applied z, then x, then y; yaw turns right, pitch tilts down.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sd {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

Quat QuatIdentity();
Quat EulerToQuat(Vec3 degrees);
// Read back in [0, 360) on each axis.
Vec3 QuatToEuler(Quat q);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation whose forward axis points along `direction`, keeping `up` as near up as it can.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);
// Wraps any angle into [0, 360).
float WrapDegrees(float degrees);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
bool IsFinite(Vec3 v);

}  // namespace sd
