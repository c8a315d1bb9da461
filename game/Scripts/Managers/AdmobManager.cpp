/*
 * Awake claims the static reference, which is tied to this component's life, so another can claim
 * it once this one is gone.
 */
#include "game/Scripts/Managers/AdmobManager.h"

#include "engine/core/Engine.h"

void AdmobManager::Reflect(sd::TypeBuilder<AdmobManager>&) {}

void AdmobManager::Awake() {
  if (instance.alive()) {
    sd::Destroy(*this);
    return;
  }
  instance = sd::Ref<AdmobManager>(this, life());
  sd::DontDestroyOnLoad(gameObject());
}

SD_REGISTER_COMPONENT(AdmobManager)
