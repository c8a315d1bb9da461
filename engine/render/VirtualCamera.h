#pragma once
// A camera placement that the screen cameras follow: each frame they take the position,
// rotation and lens field of view of the live, enabled virtual camera of highest
// priority (on a tie, the one enabled last). Tweens and zooms write fieldOfView here.
#include "engine/core/Reflection.h"

namespace sd {

class VirtualCamera : public Component {
  SD_COMPONENT(VirtualCamera)
 public:
  float fieldOfView = 60;  // the lens, vertical degrees
  int priority = 10;

  long long activationStamp() const { return activationStamp_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnValidate(LoadContext& ctx) override;

 private:
  long long activationStamp_ = 0;
};

}  // namespace sd
