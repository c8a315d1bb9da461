#pragma once
// Keeps its object (the testers' debug button) only in a testers' run (--debug); elsewhere
// the object hides itself as it is created.
#include "engine/core/Reflection.h"

class UI_ShowInDebugBuild : public sd::Component {
  SD_COMPONENT(UI_ShowInDebugBuild)

 public:
  void Awake() override;
};
