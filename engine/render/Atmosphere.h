#pragma once
// What surrounds a scene: the sky (the colour behind everything), the ambient light that
// reaches every surface, and distance fog (caves fade into it). The renderer uses the
// one switched on first; without one the sky is a pale blue and there is no fog.
#include "engine/core/Reflection.h"

namespace sd {

class Atmosphere : public Component {
  SD_COMPONENT(Atmosphere)
 public:
  Color skyColor{0.55f, 0.7f, 0.9f, 1};
  Color ambientColor{0.35f, 0.37f, 0.42f, 1};
  bool fog = false;
  Color fogColor{0.5f, 0.55f, 0.6f, 1};
  float fogStart = 10;  // metres from the camera where fog begins
  float fogEnd = 60;    // where it hides everything

  void OnEnable() override;
  void OnDisable() override;
  void OnValidate(LoadContext& ctx) override;
};

}  // namespace sd
