#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PrimitiveColliders.h"

namespace sd {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kTiny = 1e-6f;
constexpr float kShortfall = 1e-4f;  // metres of a move's sideways part that count as stopped short

// Sideways distance between two points.
float Across(Vec3 a, Vec3 b) { return glm::length(Vec3{b.x - a.x, 0, b.z - a.z}); }

constexpr float kMinApproach = 0.05f;  // the shallowest angle (as a cosine) a sweep keeps its skin at

// How squarely a sweep along `direction` meets the surface it hit.
float Approach(const SweepHit& hit, Vec3 direction) { return std::max(-glm::dot(direction, hit.normal), kMinApproach); }

// How far to stop short along a sweep so as to stay `skin` off a surface met at this angle.
float TravelKeepingSkin(const SweepHit& hit, Vec3 direction, float skin, float limit) {
  return Clamp(hit.distance - skin / Approach(hit, direction), 0, limit);
}

void CheckSlopeLimit(const float& value, LoadContext& ctx) {
  if (!(value >= 0 && value <= 90)) ctx.Fail("expected an angle from 0 to 90 degrees, got " + Json(value).dump());
}

}  // namespace

ColliderShape CharacterController::shape() const {
  return ScaledCapsule(std::abs(radius), height, glm::abs(transform().lossyScale()));
}

// The capsule stays upright whatever the object's rotation.
ColliderPose CharacterController::pose() const { return {transform().TransformPoint(center), Quat(1, 0, 0, 0)}; }

void CharacterController::OnEnable() {
  Collider::OnEnable();
  // Switched on standing on the ground (a teleport onto a floor), it is grounded before it
  // first moves, so that its body does not take the first frame for a fall.
  grounded_ = StandsOnGround();
}

bool CharacterController::StandsOnGround() {
  if (!inWorld()) return false;
  const Vec3 at = pose().position;
  SweepHit hit;
  return engine().module<PhysicsModule>().world().Sweep(*this, at, at + Vec3{0, -2 * Skin(), 0}, hit) && hit.normal.y > 0 &&
         Walkable(hit.surfaceNormal);
}

float CharacterController::Skin() const { return std::max(skinWidth, 1e-4f); }

bool CharacterController::Walkable(Vec3 normal) const {
  return normal.y > 0 && normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f;
}

void CharacterController::Move(Vec3 motion) {
  if (!IsFinite(motion)) {
    engine().Log(LogLevel::Error, "CharacterController.Move: refused a NaN or infinite motion", &gameObject());
    return;
  }
  if (!inWorld()) {
    engine().Log(LogLevel::Warning, "CharacterController.Move called on a controller that is switched off", &gameObject());
    return;
  }
  PhysicsWorld& world = engine().module<PhysicsModule>().world();
  world.Sync(*this);
  const Vec3 start = pose().position;
  const Vec3 from = Depenetrate(world, start);

  const bool sideways = motion.x * motion.x + motion.z * motion.z > kTiny * kTiny;
  const bool followGround = grounded_ && sideways && motion.y <= 0;
  const float lift = followGround && stepOffset > 0 ? Rise(world, from, stepOffset) : 0;
  Landing landing = Attempt(world, from, motion, lift, followGround);
  if (lift > 0) {
    // A step that lands on a steep face, or higher than a step may be, was a slope or a
    // wall climbed: take the move without it. A lifted move stopped short (by a beam or a
    // lintel that the lift put in the way) takes the move without the lift when that one
    // goes farther.
    const bool climbedTooHigh = landing.steep || landing.position.y - from.y > stepOffset + 1e-4f;
    const bool stoppedShort = Across(from, landing.position) < glm::length(Vec3{motion.x, 0, motion.z}) - kShortfall;
    if (climbedTooHigh || stoppedShort) {
      const Landing flat = Attempt(world, from, motion, 0, followGround);
      if (climbedTooHigh || Across(from, flat.position) > Across(from, landing.position) + kShortfall) landing = flat;
    }
  }

  grounded_ = landing.grounded;
  transform().setPosition(transform().position() + (landing.position - start));
  world.Place(*this, landing.position);
}

CharacterController::Landing CharacterController::Attempt(PhysicsWorld& world, Vec3 start, Vec3 motion, float lift,
                                                          bool followGround) {
  const float skin = Skin();
  Vec3 p = start;
  if (lift > 0) p.y += lift;  // measured by the caller; a move that steps never goes up itself
  else if (motion.y > 0) p.y += Rise(world, p, motion.y);
  p = Slide(world, p, {motion.x, 0, motion.z}, true, nullptr);

  // Down: back by the lift and by the move's own descent; walking on from the ground, also
  // down onto a lower step.
  Landing landing;
  const float descent = lift + std::max(-motion.y, 0.0f);
  const float reach = descent + (followGround ? stepOffset : 0);
  if (reach <= 0) {
    landing.position = p;
    return landing;
  }
  const Vec3 down{0, -1, 0};
  SweepHit hit;
  // Resting on a step's edge, the skin lies along the edge's slanted contact, farther down
  // than one skin: probe that far, and count only what lies within the skin after the reach.
  if (!world.Sweep(*this, p, p + down * (reach + skin / kMinApproach), hit) ||
      hit.distance - skin / Approach(hit, down) > reach + kTiny) {
    landing.position = p + down * descent;
    return landing;
  }
  // Standing on something higher than a step above the ground the move began on (a skin
  // below the capsule) is not standing.
  const float footing = hit.point.y - (start.y - shape().height / 2 - skin);
  if (Walkable(hit.surfaceNormal) && hit.normal.y > 0 && (lift == 0 || footing <= stepOffset + 1e-3f)) {
    landing.position = p + down * TravelKeepingSkin(hit, down, skin, reach);
    landing.grounded = true;
    return landing;
  }
  // Too steep (or too high) to stand on: the descent slides down along it.
  const float travelled = TravelKeepingSkin(hit, down, skin, descent);
  p += down * travelled;
  bool touchedGround = false;
  landing.position = Slide(world, p, down * (descent - travelled), false, &touchedGround);
  landing.grounded = touchedGround;
  landing.steep = true;
  return landing;
}

float CharacterController::Rise(PhysicsWorld& world, Vec3 at, float distance) {
  const Vec3 up{0, 1, 0};
  SweepHit hit;
  if (!world.Sweep(*this, at, at + up * (distance + Skin()), hit)) return distance;
  return TravelKeepingSkin(hit, up, Skin(), distance);
}

Vec3 CharacterController::Slide(PhysicsWorld& world, Vec3 at, Vec3 motion, bool walls, bool* touchedGround) {
  const float skin = Skin();
  Vec3 remaining = motion;
  Vec3 previousPlane{0, 0, 0};
  for (int i = 0; i < kSlideIterations; ++i) {
    const float length = glm::length(remaining);
    if (length < kTiny) break;
    const Vec3 direction = remaining / length;
    SweepHit hit;
    if (!world.Sweep(*this, at, at + direction * (length + skin), hit)) {
      at += remaining;
      break;
    }
    const float travel = TravelKeepingSkin(hit, direction, skin, length);
    at += direction * travel;
    remaining = direction * (length - travel);
    if (touchedGround && Walkable(hit.surfaceNormal)) *touchedGround = true;
    // A walkable surface is followed (up a ramp or over a small bump); a steep one blocks
    // like a wall when walking, so it is never climbed.
    Vec3 plane = hit.normal;
    if (walls && !Walkable(hit.normal)) {
      const Vec3 flat{plane.x, 0, plane.z};
      if (glm::length(flat) > kTiny) plane = glm::normalize(flat);
    }
    remaining -= plane * glm::dot(remaining, plane);
    // In a corner, go along the crease rather than back into the first surface.
    if (glm::dot(remaining, previousPlane) < -kTiny) {
      const Vec3 crease = glm::cross(previousPlane, plane);
      const float creaseLength = glm::length(crease);
      remaining = creaseLength > kTiny ? crease * (glm::dot(remaining, crease) / (creaseLength * creaseLength)) : Vec3(0);
    }
    previousPlane = plane;
  }
  return at;
}

Vec3 CharacterController::Depenetrate(PhysicsWorld& world, Vec3 at) {
  // A capsule grown or placed into a solid (standing up from a crouch) is pushed out,
  // deepest overlap first, to its skin's distance.
  for (int i = 0; i < kDepenetrationIterations; ++i) {
    world.Penetrations(*this, at, penetrations_);
    if (penetrations_.empty()) break;
    const Penetration& deepest = *std::max_element(
        penetrations_.begin(), penetrations_.end(), [](const Penetration& x, const Penetration& y) { return x.depth < y.depth; });
    at += deepest.normal * (deepest.depth + Skin());
  }
  return at;
}

void CharacterController::Reflect(TypeBuilder<CharacterController>& t) {
  t.field("height", &CharacterController::height, CheckPositive)
      .field("radius", &CharacterController::radius, CheckPositive)
      .field("center", &CharacterController::center)
      .field("skinWidth", &CharacterController::skinWidth, CheckPositive)
      .field("stepOffset", &CharacterController::stepOffset, CheckNotNegative)
      .field("slopeLimit", &CharacterController::slopeLimit, CheckSlopeLimit)
      .state("isGrounded", &CharacterController::grounded_);
}

SD_REGISTER_COMPONENT(CharacterController)

}  // namespace sd
