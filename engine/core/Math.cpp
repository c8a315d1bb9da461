#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace sd {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
}  // namespace

Quat QuatIdentity() { return Quat(1, 0, 0, 0); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis)); }

Quat LookRotation(Vec3 direction, Vec3 up) {
  const Vec3 forward = glm::normalize(direction);
  // Looking straight along `up` leaves the roll free: take the world forward as up instead.
  if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) up = kForward;
  const Vec3 right = glm::normalize(glm::cross(up, forward));
  const Vec3 trueUp = glm::cross(forward, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

Quat EulerToQuat(Vec3 d) {
  return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

float WrapDegrees(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0) w += 360.0f;
  // fmod of a tiny negative number can round up to exactly 360.
  if (w >= 360.0f) w -= 360.0f;
  return w;
}

Vec3 QuatToEuler(Quat q) {
  q = glm::normalize(q);
  const Vec3 f = q * kForward;
  const Vec3 u = q * kUp;
  const Vec3 r = q * kRight;
  const float sinPitch = std::clamp(-f.y, -1.0f, 1.0f);
  const float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::abs(sinPitch) > 0.99999f) {
    // Looking straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
    roll = 0;
    yaw = std::atan2(-r.z, r.x);
  } else {
    yaw = std::atan2(f.x, f.z);
    roll = std::atan2(r.y, u.y);
  }
  return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace sd
