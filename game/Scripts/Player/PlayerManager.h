#pragma once
// The one switch that freezes or frees the player's movement, look and cursor together.
#include "engine/core/Reflection.h"

class PlayerManager : public sd::Component {
  SD_COMPONENT(PlayerManager)

 public:
  static inline sd::Ref<PlayerManager> instance;

  void SetPlayerMovement(bool isEnabled);

  void Awake() override;
  void Start() override;
};
