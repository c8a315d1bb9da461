#pragma once
// Where the game is heard from: put it on the rendering camera. With several enabled,
// the one enabled last listens.
#include "engine/core/Reflection.h"

namespace sd {

class AudioListener : public Component {
  SD_COMPONENT(AudioListener)

 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sd
