#pragma once
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scripts/General/Button_Color.h"
#include "game/Scripts/General/I_Interactable.h"

// A coloured button: every press plays its sound; the first also lights it up and, 1 s of
// game time later, opens the end door of its colour.
class Button_DoorEnd : public sd::Component, public I_Interactable {
  SD_COMPONENT(Button_DoorEnd)

 public:
  Button_Color ButtonColor = Button_Color::Red;
  sd::Color EmissionColor_Activated{0, 0, 0, 0};

  void Awake() override;
  void OnInteract() override;

 private:
  void DelayedEvent();

  bool isActivated = false;
  sd::Ref<sd::Animator> Animator;
  static inline const int IsPressed = sd::Animator::StringToHash("isPressed");
  sd::Ref<sd::AudioSource> AudioSource;
  sd::Ref<sd::MeshRenderer> Button_MeshRenderer;
};
