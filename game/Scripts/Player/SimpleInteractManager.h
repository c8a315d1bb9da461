#pragma once
// The interaction ray: once a frame a short ray along the camera's view finds the tagged
// object in reach, shows the interact button and grows the crosshair; a tap on the button
// (phone) or a left click (desktop) uses that object.
#include "engine/core/Reflection.h"
#include "engine/input/touch/OnScreenButton.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Scripts/General/I_Interactable.h"

class SimpleInteractManager : public sd::Component {
  SD_COMPONENT(SimpleInteractManager)

 public:
  sd::Ref<sd::Transform> PlayerVirtualCam;
  sd::LayerMask LayerMaskToDetect;
  float rayMaxDistance = 1.2f;
  bool isDebugInteraction = false;
  sd::Ref<sd::OnScreenButton> Button_Interact;
  sd::Ref<sd::CanvasGroup> CanvasGroup_ButtonInteract;
  sd::Ref<sd::Image> Crosshair_Image;
  sd::Sprite Sprite_Circle;
  sd::Sprite Sprite_Circle_Interaction;

  void Start() override;
  void Update() override;

 private:
  sd::Sequence RayLoop();
  bool CheckIfRaycastHitInteractableItem();
  void SetCrosshairInteraction(bool isInteraction);
  void OnInteraction();

  bool UseMobileInput = false;
  sd::Ref<I_Interactable> RaycastedInteractiveItem;
  sd::Ref<sd::GameObject> CurrentRaycastedObject;
  sd::RaycastHit hitinfo;
  bool isButtonInteractShowing = false;
  bool PreviousCrosshairState = false;
  sd::Vec3 Crosshair_OriginalScale{1, 1, 1};
};
