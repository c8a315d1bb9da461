#pragma once
#include "engine/core/Reflection.h"

// A prop that drifts on a small horizontal circle, bobs and tilts about its rest pose, on
// the game clock alone: props with equal values move in step and stand still in a pause.
class FloatyToy : public sd::Component {
  SD_COMPONENT(FloatyToy)

 public:
  float positionAmplitude = 0.1f;  // world units
  float verticalAmplitude = 0.05f;
  float rotationAmplitude = 1;     // degrees
  float movementSpeed = 0.5f;      // radians per second of game time
  float verticalSpeed = 0.3f;
  float rotationSpeed = 0.2f;

  void Start() override;
  void Update() override;

 private:
  sd::Vec3 initialPosition{0, 0, 0};
  sd::Quat initialRotation{1, 0, 0, 0};
};
