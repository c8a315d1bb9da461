/*
 * Start records the rest pose, and Update builds an absolute pose from it and the clock. Nothing
 * adds up from frame to frame, so there is no drift, and a move made by other code is overwritten
 * on the next update.
 */
#include "game/Scripts/Autres/FloatyToy.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void FloatyToy::Reflect(sd::TypeBuilder<FloatyToy>& t) {
  t.field("positionAmplitude", &FloatyToy::positionAmplitude)
      .field("verticalAmplitude", &FloatyToy::verticalAmplitude)
      .field("rotationAmplitude", &FloatyToy::rotationAmplitude)
      .field("movementSpeed", &FloatyToy::movementSpeed)
      .field("verticalSpeed", &FloatyToy::verticalSpeed)
      .field("rotationSpeed", &FloatyToy::rotationSpeed)
      .state("initialPosition", &FloatyToy::initialPosition)
      .state("initialRotation", &FloatyToy::initialRotation);
}

void FloatyToy::Start() {
  initialPosition = transform().position();
  initialRotation = transform().rotation();
}

void FloatyToy::Update() {
  // The clock in double, so that a long session keeps the angles precise.
  const double t = sd::Time::time();
  const auto sinOf = [t](float speed) { return static_cast<float>(std::sin(speed * t)); };
  const auto cosOf = [t](float speed) { return static_cast<float>(std::cos(speed * t)); };
  // Sine on x and cosine on z at one speed trace a circle of radius positionAmplitude. At time 0
  // the offset is (0, 0, 0.1) with the default values, so the prop starts beside its rest
  // position.
  const sd::Vec3 offset{positionAmplitude * sinOf(movementSpeed), verticalAmplitude * sinOf(verticalSpeed),
                        positionAmplitude * cosOf(movementSpeed)};
  const sd::Vec3 tilt{rotationAmplitude * sinOf(rotationSpeed), 0, rotationAmplitude * cosOf(rotationSpeed)};
  // The tilt is multiplied on the right, so it turns about the prop's own resting axes, not the
  // world's.
  transform().SetPositionAndRotation(initialPosition + offset, initialRotation * sd::EulerToQuat(tilt));
}

SD_REGISTER_COMPONENT(FloatyToy)
