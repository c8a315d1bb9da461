#pragma once
#include "engine/core/Reflection.h"

// Keeps its object at the reflection of the player's camera through the mirror's centre
// point, every frame; its rotation is left alone.
class MirrorCamera : public sd::Component {
  SD_COMPONENT(MirrorCamera)

 public:
  sd::Ref<sd::Transform> playerCamera;
  sd::Ref<sd::Transform> mirrorSurface;

  void Update() override;
};
