/*
 * A press runs in two steps: OnInteract plays the sound, moves the button and lights it, then a
 * delayed call recolours it and reports its colour to the game manager. The isActivated flag lets
 * this happen once per button.
 */
#include "game/Scripts/General/Button_DoorEnd.h"

#include "game/Scripts/Managers/GameManager.h"

void Button_DoorEnd::Reflect(sd::TypeBuilder<Button_DoorEnd>& t) {
  t.state("isActivated", &Button_DoorEnd::isActivated)
      .state("Animator", &Button_DoorEnd::Animator)
      .state("AudioSource", &Button_DoorEnd::AudioSource)
      .field("ButtonColor", &Button_DoorEnd::ButtonColor)
      .field("EmissionColor_Activated", &Button_DoorEnd::EmissionColor_Activated)
      .state("Button_MeshRenderer", &Button_DoorEnd::Button_MeshRenderer)
      // Registered so that the press's delayed call finds it by name.
      .op("DelayedEvent", &Button_DoorEnd::DelayedEvent);
}

void Button_DoorEnd::Awake() {
  Animator = gameObject().GetComponentRef<sd::Animator>();
  AudioSource = gameObject().GetComponentRef<sd::AudioSource>();
  Button_MeshRenderer = gameObject().GetComponentRef<sd::MeshRenderer>();
}

void Button_DoorEnd::OnInteract() {
  // Played before the test below, so a button already used still sounds.
  AudioSource->Play();
  if (isActivated) return;
  // Set at once, not in the delayed call: a second press within that second would otherwise
  // schedule another report.
  isActivated = true;
  Animator->SetBool(IsPressed, true);
  // The renderer's own copy: buttons sharing the material keep their look.
  Button_MeshRenderer->material().SetColor("_EmissionColor", EmissionColor_Activated);
  Invoke("DelayedEvent", 1.0f);
}

void Button_DoorEnd::DelayedEvent() {
  // The base colour takes the same value as the glow, a second after it.
  Button_MeshRenderer->material().SetColor("_BaseColor", EmissionColor_Activated);
  GameManager::instance->ActivationButton(ButtonColor);
}

SD_REGISTER_COMPONENT(Button_DoorEnd)
