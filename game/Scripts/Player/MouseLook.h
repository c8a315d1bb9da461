#pragma once
// The player's look: the body turns about the vertical axis (yaw) and the camera tilts
// about its own horizontal axis (pitch), from the mouse or the on-screen touchpad,
// directly or with a smoothing lag.
#include "engine/core/Reflection.h"
#include "engine/input/touch/OnScreenTouchpad.h"

class MouseLook : public sd::Component {
  SD_COMPONENT(MouseLook)

 public:
  static inline sd::Ref<MouseLook> instance;

  bool UseMobileInput = false;
  bool DebugForceStopMouseLook = false;
  sd::Ref<sd::Transform> VirtualCamera;
  sd::Ref<sd::OnScreenTouchpad> LookTouchpad;
  float Sensitivity = 5;
  float maxLookAngleUp = 85;
  float maxLookAngleDown = 80;
  bool UseCameraLagSmooth = false;
  float smoothTime = 30;

  // Re-reads yaw and pitch from the body and the camera, then opens or closes the look gate.
  void SetPlayerHeadMovement(bool isEnabled);
  void EnableCursorForUI(bool isEnabled);
  void SetOptionsSensitivity_Multiplier(float Value) { OptionsSensitivity_Multiplier = Value; }
  void SetZoomSensitivityMultiplier(float Value) { SensitivityZoomMultiplier = Value; }
  void ResetCameraPitch();
  void SetLookIsLimited(bool isLimited);

  void Awake() override;
  void Update() override;

 private:
  void ReadLookInput();
  void LookNoCameraLag();
  void LookWithCameraLagSmooth();
  void FixCameraProblemSnap();

  bool canLook = false;
  float yaw = 0;
  float pitch = 0;
  float InputX = 0, InputY = 0;
  sd::Vec3 currentRotation{0, 0, 0};
  sd::Vec3 targetRotation{0, 0, 0};
  bool isLookLimited = false;
  float maxLookAngleLeft = 0, maxLookAngleRight = 0;
  float SensitivityZoomMultiplier = 1;
  float OptionsSensitivity_Multiplier = 1;
};
