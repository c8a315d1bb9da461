/*
 * Turns look input into a yaw on the body and a pitch on the camera. Each frame Update checks the
 * gate, reads the input into InputX and InputY, and passes them to either the direct or the
 * smoothed method. Yaw and pitch are kept as running angles between frames, so
 * SetPlayerHeadMovement reads them back from the transforms before it changes the gate.
 */
#include "game/Scripts/Player/MouseLook.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

using namespace sd;

void MouseLook::Reflect(TypeBuilder<MouseLook>& t) {
  t.field("UseMobileInput", &MouseLook::UseMobileInput)
      .field("DebugForceStopMouseLook", &MouseLook::DebugForceStopMouseLook)
      .field("VirtualCamera", &MouseLook::VirtualCamera)
      .field("LookTouchpad", &MouseLook::LookTouchpad)
      .field("Sensitivity", &MouseLook::Sensitivity)
      .field("maxLookAngleUp", &MouseLook::maxLookAngleUp)
      .field("maxLookAngleDown", &MouseLook::maxLookAngleDown)
      .field("UseCameraLagSmooth", &MouseLook::UseCameraLagSmooth)
      .field("smoothTime", &MouseLook::smoothTime)
      .state("canLook", &MouseLook::canLook)
      .state("yaw", &MouseLook::yaw)
      .state("pitch", &MouseLook::pitch)
      .state("InputX", &MouseLook::InputX)
      .state("InputY", &MouseLook::InputY)
      .state("currentRotation", &MouseLook::currentRotation)
      .state("targetRotation", &MouseLook::targetRotation)
      .state("isLookLimited", &MouseLook::isLookLimited)
      .state("maxLookAngleLeft", &MouseLook::maxLookAngleLeft)
      .state("maxLookAngleRight", &MouseLook::maxLookAngleRight)
      .state("SensitivityZoomMultiplier", &MouseLook::SensitivityZoomMultiplier)
      .state("OptionsSensitivity_Multiplier", &MouseLook::OptionsSensitivity_Multiplier)
      .op("SetPlayerHeadMovement", &MouseLook::SetPlayerHeadMovement)
      .op("EnableCursorForUI", &MouseLook::EnableCursorForUI)
      .op("SetOptionsSensitivity_Multiplier", &MouseLook::SetOptionsSensitivity_Multiplier)
      .op("SetZoomSensitivityMultiplier", &MouseLook::SetZoomSensitivityMultiplier)
      .op("ResetCameraPitch", &MouseLook::ResetCameraPitch)
      .op("SetLookIsLimited", &MouseLook::SetLookIsLimited);
}

void MouseLook::Awake() {
  instance = Ref<MouseLook>(this, life());
  // Only ever switches touch input on, so a value set in the scene still holds on other platforms.
  if (Application::isMobilePlatform()) UseMobileInput = true;
}

void MouseLook::Update() {
  if (!canLook || DebugForceStopMouseLook) return;
  ReadLookInput();
  if (UseCameraLagSmooth)
    LookWithCameraLagSmooth();
  else
    LookNoCameraLag();
}

void MouseLook::ReadLookInput() {
  // With a sensitivity of 5, both multipliers at 1 and a 0.02 s frame, the touch factor is 0.1.
  if (UseMobileInput) {
    // Scaled frame time: touch look stops while the game is paused.
    const float factor = Sensitivity * SensitivityZoomMultiplier * OptionsSensitivity_Multiplier * Time::deltaTime();
    InputX = LookTouchpad->Horizontal() * factor;
    InputY = LookTouchpad->Vertical() * factor;
  } else {
    // The mouse gives this frame's motion already: no frame time, and neither multiplier.
    InputX = Input::GetAxis("Mouse X") * Sensitivity;
    InputY = Input::GetAxis("Mouse Y") * Sensitivity;
  }
}

void MouseLook::LookNoCameraLag() {
  // Yaw starts from the body's real angle each frame, so a turn made by other code is kept.
  yaw = transform().localEulerAngles().y + InputX;
  // Looking up is negative pitch, hence the subtraction: at -84 with an InputY of 3 the sum is
  // -87, which the default limit holds at -85.
  pitch = Clamp(pitch - InputY, -maxLookAngleUp, maxLookAngleDown);
  transform().setLocalEulerAngles({0, yaw, 0});
  VirtualCamera->setLocalEulerAngles({pitch, 0, 0});
}

void MouseLook::LookWithCameraLagSmooth() {
  // Yaw is left unwrapped, so going from 350 by 20 gives 370 and the blend moves 20 degrees on,
  // not 340 back.
  yaw += InputX;
  pitch = Clamp(pitch - InputY, -maxLookAngleUp, maxLookAngleDown);
  if (isLookLimited) yaw = Clamp(yaw, maxLookAngleLeft, maxLookAngleRight);
  targetRotation = {pitch, yaw, 0};
  // At the default 30 a 0.02 s frame covers 0.6 of the remaining angle; from 1/30 s upwards the
  // clamp gives 1 and the view lands on the target without overshooting.
  const float t = Clamp01(smoothTime * Time::deltaTime());
  currentRotation += (targetRotation - currentRotation) * t;
  transform().setLocalEulerAngles({0, currentRotation.y, 0});
  VirtualCamera->setLocalEulerAngles({currentRotation.x, 0, 0});
}

namespace {
// Engine angles read back in [0, 360); a camera looking up reads 270 to 360.
float Signed(float degrees) { return degrees > 270 && degrees < 360 ? degrees - 360 : degrees; }
}  // namespace

void MouseLook::FixCameraProblemSnap() {
  pitch = Signed(VirtualCamera->localEulerAngles().x);
  const float y = Signed(transform().localEulerAngles().y);
  // Current and target are made equal so that no unfinished blend moves the view when look
  // resumes.
  currentRotation = targetRotation = {pitch, y, 0};
  yaw = y;
}

void MouseLook::SetPlayerHeadMovement(bool isEnabled) {
  FixCameraProblemSnap();
  canLook = isEnabled;
}

void MouseLook::EnableCursorForUI(bool isEnabled) {
  // Touch input keeps the cursor free even during play, because a locked cursor could not reach
  // on-screen controls.
  if (isEnabled || UseMobileInput) {
    Cursor::SetLockState(Application::isEditor() ? CursorLockMode::None : CursorLockMode::Confined);
    Cursor::SetVisible(true);
  } else {
    Cursor::SetLockState(CursorLockMode::Locked);
    Cursor::SetVisible(false);
  }
}

void MouseLook::ResetCameraPitch() { VirtualCamera->setLocalEulerAngles({0, 0, 0}); }

void MouseLook::SetLookIsLimited(bool isLimited) {
  // The window is centred on the body's yaw as the look itself counts it (unwrapped, like
  // `yaw`), so that turning the limit on neither moves the view nor spins it round.
  const float bodyYaw = transform().localEulerAngles().y;
  // The remainder is the shortest signed turn from yaw to the body: with yaw 725 and the body at
  // 10 it is 5, so the centre is 730 and the limits are 640 and 820.
  const float centre = yaw + std::remainder(bodyYaw - yaw, 360.0f);
  maxLookAngleLeft = centre - 90;
  maxLookAngleRight = centre + 90;
  isLookLimited = isLimited;
}

SD_REGISTER_COMPONENT(MouseLook)
