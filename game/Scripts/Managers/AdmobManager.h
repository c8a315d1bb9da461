#pragma once
// The ads holder of the start screen, kept for the run. It starts no ads work of its own.
#include "engine/core/Reflection.h"

class AdmobManager : public sd::Component {
  SD_COMPONENT(AdmobManager)

 public:
  // The first holder of the run; a later copy removes only itself, not its object.
  static inline sd::Ref<AdmobManager> instance;

  void Awake() override;
};
