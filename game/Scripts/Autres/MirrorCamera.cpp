/*
 * Update works out a point reflection afresh from two referenced transforms, both of which must be
 * set.
 */
#include "game/Scripts/Autres/MirrorCamera.h"

#include "engine/core/Transform.h"

void MirrorCamera::Reflect(sd::TypeBuilder<MirrorCamera>& t) {
  t.field("playerCamera", &MirrorCamera::playerCamera).field("mirrorSurface", &MirrorCamera::mirrorSurface);
}

void MirrorCamera::Update() {
  const sd::Vec3 camera = playerCamera->position();
  const sd::Vec3 mirror = mirrorSurface->position();
  // On one axis, a mirror at 5 and a camera at 3 give 2 * 5 - 3 = 7, as far behind as the camera
  // is in front.
  transform().setPosition(2.0f * mirror - camera);
}

SD_REGISTER_COMPONENT(MirrorCamera)
