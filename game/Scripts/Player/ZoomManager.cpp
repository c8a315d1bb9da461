/*
 * Toggles between two lens tweens that Start prepares and ZoomIn and ZoomOut restart. The right
 * mouse button and the bound OnClick_Zoom operation share one path, so the checks there cover
 * both. isZoomedIn flips as soon as a tween starts, not when it ends, so a second press within the
 * half second already reverses the zoom.
 */
#include "game/Scripts/Player/ZoomManager.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/Scripts/Player/MouseLook.h"

using namespace sd;

void ZoomManager::Reflect(TypeBuilder<ZoomManager>& t) {
  t.field("UseZoom", &ZoomManager::UseZoom)
      .field("PlayerCam_VirtualCamComponent", &ZoomManager::PlayerCam_VirtualCamComponent)
      .field("EyeIcon", &ZoomManager::EyeIcon)
      .field("Audio_ZoomIn", &ZoomManager::Audio_ZoomIn)
      .field("Audio_ZoomOut", &ZoomManager::Audio_ZoomOut)
      .state("canZoom", &ZoomManager::canZoom)
      .state("NormalFOV", &ZoomManager::NormalFOV)
      .state("isZoomedIn", &ZoomManager::isZoomedIn)
      .state("AudioSource", &ZoomManager::AudioSource)
      .op("OnClick_Zoom", &ZoomManager::OnClick_Zoom)
      .op("EnableDisableZoom", &ZoomManager::EnableDisableZoom)
      .op("GetIsZoomedIn", &ZoomManager::GetIsZoomedIn)
      .op("GetNormalFOV", &ZoomManager::GetNormalFOV);
}

void ZoomManager::Awake() {
  instance = Ref<ZoomManager>(this, life());
  AudioSource = gameObject().GetComponentRef<sd::AudioSource>();
}

void ZoomManager::Start() {
  VirtualCamera* lens = PlayerCam_VirtualCamComponent.get();
  // Must be read before the tweens are built, since both end values come from it: a lens at 65
  // zooms in to 65 / 2.5 = 26.
  NormalFOV = lens->fieldOfView;
  canZoom = true;
  EyeIcon->color = {1, 1, 1, 1};
  // These lambdas hold a bare pointer, which is why the tweens below are tied to the lens's own
  // life.
  auto get = [lens] { return lens->fieldOfView; };
  auto set = [lens](float v) { lens->fieldOfView = v; };
  // Without SetAutoKill(false) the tween would be gone after its first play and could not be
  // restarted; Pause keeps it from zooming at scene start.
  Tween_ZoomIn = TweenFloat(lens->life(), get, set, NormalFOV / 2.5f, 0.5f).SetEase(Ease::InOutQuad).SetAutoKill(false).Pause();
  Tween_ZoomOut = TweenFloat(lens->life(), get, set, NormalFOV, 0.5f).SetEase(Ease::InOutQuad).SetAutoKill(false).Pause();
}

void ZoomManager::Update() {
  // The right mouse button is the zoom button wherever there is a mouse: the desktop
  // player's cursor is captured and cannot reach the on-screen one.
  if (!Application::isMobilePlatform() && Input::GetMouseButtonDown(1)) OnClick_Zoom();
}

void ZoomManager::OnClick_Zoom() {
  if (!UseZoom || !canZoom) return;
  if (isZoomedIn)
    ZoomOut();
  else
    ZoomIn();
}

void ZoomManager::ZoomIn() {
  Tween_ZoomIn.Restart();
  isZoomedIn = true;
  EyeIcon->color = {0.5f, 0.5f, 0.5f, 1};
  AudioSource->PlayOneShot(Audio_ZoomIn);
  MouseLook::instance->SetZoomSensitivityMultiplier(0.5f);
}

void ZoomManager::ZoomOut() {
  Tween_ZoomOut.Restart();
  isZoomedIn = false;
  EyeIcon->color = {1, 1, 1, 1};
  AudioSource->PlayOneShot(Audio_ZoomOut);
  MouseLook::instance->SetZoomSensitivityMultiplier(1);
}

void ZoomManager::EnableDisableZoom(bool Enable) {
  // Calls ZoomOut directly because OnClick_Zoom refuses once canZoom is false. Enabling again
  // lifts the lock but does not zoom back in.
  if (!Enable && isZoomedIn) ZoomOut();
  canZoom = Enable;
}

SD_REGISTER_COMPONENT(ZoomManager)
