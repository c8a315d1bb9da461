/*
 * Runs two loops that meet in RaycastedInteractiveItem: RayLoop looks for a target and stores it,
 * and Update turns a press into a call on it. Since the ray pass comes after the frame's updates,
 * a press acts on the target found by an earlier pass. The button and crosshair are touched only
 * when the result changes, which the two remembered flags detect.
 */
#include "game/Scripts/Player/SimpleInteractManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Player/MouseLook.h"

using namespace sd;

void SimpleInteractManager::Reflect(TypeBuilder<SimpleInteractManager>& t) {
  t.field("PlayerVirtualCam", &SimpleInteractManager::PlayerVirtualCam)
      .field("LayerMaskToDetect", &SimpleInteractManager::LayerMaskToDetect)
      .field("rayMaxDistance", &SimpleInteractManager::rayMaxDistance)
      .field("isDebugInteraction", &SimpleInteractManager::isDebugInteraction)
      .field("Button_Interact", &SimpleInteractManager::Button_Interact)
      .field("CanvasGroup_ButtonInteract", &SimpleInteractManager::CanvasGroup_ButtonInteract)
      .field("Crosshair_Image", &SimpleInteractManager::Crosshair_Image)
      .field("Sprite_Circle", &SimpleInteractManager::Sprite_Circle)
      .field("Sprite_Circle_Interaction", &SimpleInteractManager::Sprite_Circle_Interaction)
      .state("UseMobileInput", &SimpleInteractManager::UseMobileInput)
      .state("RaycastedInteractiveItem", &SimpleInteractManager::RaycastedInteractiveItem)
      .state("CurrentRaycastedObject", &SimpleInteractManager::CurrentRaycastedObject)
      .state("isButtonInteractShowing", &SimpleInteractManager::isButtonInteractShowing)
      .state("PreviousCrosshairState", &SimpleInteractManager::PreviousCrosshairState)
      .state("Crosshair_OriginalScale", &SimpleInteractManager::Crosshair_OriginalScale);
}

void SimpleInteractManager::Start() {
  // MouseLook must sit on this same object, as the result is used without a test.
  UseMobileInput = GetComponent<MouseLook>()->UseMobileInput;
  if (Application::isMobilePlatform()) UseMobileInput = true;
  // Must agree with isButtonInteractShowing, which starts false: RayLoop enables the button only
  // on a change.
  Button_Interact->Disable();
  // Read before the loop starts, while no tween has altered the scale.
  Crosshair_OriginalScale = Crosshair_Image->transform().localScale();
  StartSequence(RayLoop());
}

// One pass a frame, after the frame's updates, whatever the time scale.
Sequence SimpleInteractManager::RayLoop() {
  while (true) {
    if (CheckIfRaycastHitInteractableItem()) {
      if (!isButtonInteractShowing) {
        Button_Interact->Enable();
        isButtonInteractShowing = true;
      }
      SetCrosshairInteraction(true);
    } else {
      if (isButtonInteractShowing) {
        Button_Interact->Disable();
        isButtonInteractShowing = false;
      }
      // Without this, a press after looking away would still use the last object.
      RaycastedInteractiveItem = nullptr;
      SetCrosshairInteraction(false);
    }
    // Hands control back to the engine; without it the loop would never let the frame end.
    co_await WaitForFrame();
  }
}

bool SimpleInteractManager::CheckIfRaycastHitInteractableItem() {
  const Transform& cam = *PlayerVirtualCam;
  const Vec3 forward = cam.forward();
  // From just behind the camera, so that an object touching the lens is still found.
  const Vec3 origin = cam.position() - 0.2f * forward;
  // The length counts from the shifted origin, so the default 1.2 reaches 1.0 in front of the
  // camera. Trigger colliders count as hits too.
  if (!Physics::Raycast(origin, forward, rayMaxDistance, LayerMaskToDetect, QueryTriggers::Collide, &hitinfo)) return false;
  CurrentRaycastedObject = hitinfo.gameObject;
  GameObject& hitObject = *CurrentRaycastedObject;
  if (isDebugInteraction) Log::Info(hitObject.name(), &hitObject);
  // Only the one reported hit is examined, so an untagged object in front hides a tagged one
  // behind it.
  if (!hitObject.CompareTag("Interactables")) return false;
  RaycastedInteractiveItem = hitObject.GetComponentRef<I_Interactable>();
  return true;
}

void SimpleInteractManager::SetCrosshairInteraction(bool isInteraction) {
  // Called on each pass; without this return the tween would be started anew every frame.
  if (isInteraction == PreviousCrosshairState) return;
  Image& crosshair = *Crosshair_Image;
  crosshair.sprite = isInteraction ? Sprite_Circle_Interaction : Sprite_Circle;
  // Worked out from the stored scale, not the current one, so quick looks on and off cannot
  // multiply the size: it heads for 4 times the original or back to it.
  const Vec3 scale = isInteraction ? 4.0f * Crosshair_OriginalScale : Crosshair_OriginalScale;
  TweenScale(crosshair.transform(), scale, 0.2f).SetEase(Ease::InOutSine);
  PreviousCrosshairState = isInteraction;
}

void SimpleInteractManager::Update() {
  const bool pressed = UseMobileInput ? Button_Interact->GetButtonDown() : Input::GetMouseButtonDown(0);
  if (pressed) OnInteraction();
}

void SimpleInteractManager::OnInteraction() {
  // The item may have been destroyed since the ray found it, or there may be none.
  if (RaycastedInteractiveItem.alive()) RaycastedInteractiveItem->OnInteract();
}

SD_REGISTER_COMPONENT(SimpleInteractManager)
