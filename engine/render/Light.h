#pragma once
// A directional light (the sun, a lamp far away): it shines along its object's forward
// axis. The renderer uses the one switched on first; a scene without one gets a
// fixed key light from above.
#include "engine/core/Reflection.h"

namespace sd {

class Light : public Component {
  SD_COMPONENT(Light)
 public:
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  bool shadows = true;  // casts shadows where the quality level draws them

  void OnEnable() override;
  void OnDisable() override;
  void OnValidate(LoadContext& ctx) override;
};

}  // namespace sd
