#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Reflection.h"

// An end door: opened once by its colour's button, never closed again. Its animator's
// states play the opening.
class DoorEnd : public sd::Component {
  SD_COMPONENT(DoorEnd)

 public:
  void Awake() override;
  void OpenDoor();

 private:
  sd::Ref<sd::Animator> Animator;
  static inline const int IsOpen = sd::Animator::StringToHash("isOpen");
};
