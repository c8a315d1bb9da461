/*
 * Holds the settings and running state of one component and the small entry points that change
 * them. Outside code sets permissions such as canMove, canSprint and canCrouch, which are false in
 * a new object; the setters only store a value and leave acting on it to the other methods. Sprint
 * and crouch input comes in through private handlers, which test such flags and then pass on to
 * HandleSprint or HandleCrouch. StaminaUpdate and CrouchStand are sequences, so their work can
 * stretch over many frames while Update goes on.
 */
#pragma once
// The player's body: walking with gravity, the landing sound, the head bob, footsteps that
// follow the surface, the climbing mode, and the sprint (with its stamina) and crouch.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/input/InputActionFields.h"
#include "engine/input/touch/OnScreenJoystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Player/FootstepsType.h"

class PlayerMovement : public sd::Component {
  SD_COMPONENT(PlayerMovement)

 public:
  // Class-wide, so it is not reset by making a new component; ResetRunState sets it to null
  // between runs in one process.
  static inline sd::Ref<PlayerMovement> instance;

  bool UseMobileInput = false;
  sd::InputActionReference SprintAction;
  sd::InputActionReference CrouchAction;
  sd::Ref<sd::OnScreenJoystick> MoveJoystick;
  float WalkSpeed = 1.5f;
  sd::Ref<sd::Transform> HeadBobGo;
  float WalkBobSpeed = 10;
  float WalkBobAmount = 0.012f;
  sd::LayerMask LayerToDetectForFootsteps;
  bool useFootsteps = false;
  sd::Ref<sd::AudioSource> AudioSource_Footsteps;
  std::vector<sd::Ref<sd::AudioClip>> footstepsSoundsLeft_Concrete, footstepsSoundsRight_Concrete;
  std::vector<sd::Ref<sd::AudioClip>> footstepsSoundsLeft_ShallowWater, footstepsSoundsRight_ShallowWater;
  std::vector<sd::Ref<sd::AudioClip>> footstepsSoundsLeft_DeepWater, footstepsSoundsRight_DeepWater;

  // Sprint, stamina and crouch.
  bool hasAbilityToCrouch = false;
  sd::Ref<sd::VirtualCamera> PlayerVirtualCam;
  float CrouchHeight = 0.8f;
  float StandingHeight = 1.8f;
  float TimeToCrouch = 0.25f;
  sd::Vec3 CrouchingCenter{0, 1.2f, 0};
  // Half of the default StandingHeight (1.8 / 2 = 0.9), so a body centred here has its lower end
  // at local height 0. Change the two together.
  sd::Vec3 StandingCenter{0, 0.9f, 0};
  bool UseStamina = false;
  sd::Ref<sd::Image> StaminaBar_Fill;
  sd::Ref<sd::GameObject> StaminaBarGrp;
  float MaxStamina = 100;
  float StaminaDepletionRate = 16;
  float StaminaRegenRate = 14;
  float StaminaThreshold = 5;

  void SetPlayerBodyMovement(bool isEnabled) { canMove = isEnabled; }
  void PlayFootstep();
  void EnableCanPlayLandingAudio() { CanPlayLandingAudio = true; }
  void SetIsClimbing(bool isClimbing_) { isClimbing = isClimbing_; }
  void SetMovementSpeedToSlow(bool isSlow);
  // Records the surface and nothing else: the sound list pointers below are not switched by this
  // call and may still name the previous surface.
  void ChangeCurrenttFootStepsType(FootstepsType FootStepsTypeToUse) { CurrentFootstepsType = FootStepsTypeToUse; }

  void OnButtonHoverStart_Sprint();
  void OnButtonHoverStop_Sprint();
  void ForceCrouch(bool _isCrouching);
  void SetCanCrouch(bool canCrouch_) { canCrouch = canCrouch_; }
  // Withdrawing the permission does not itself end a sprint under way; it makes OnSprintStart
  // ignore the next press.
  void SetCanSprint(bool canSprint_) { canSprint = canSprint_; }
  // Scenes may bind it; the sprint speed factor stays 1.
  void SetSprintSpeedMultiplier(float NewSprintSpeedMultiplier);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void GroundTestAndMove(float dt);
  void ReadMoveInput();
  void HeadBob(float dt);
  void Footsteps(float dt);
  FootstepsType SurfaceUnderPlayer();

  // A press while crouching is dropped, not remembered, so standing up afterwards does not start a
  // sprint by itself.
  void OnSprintStart() { if (canSprint && !isCrouching) HandleSprint(true); }
  // Has no condition, unlike the start: a sprint must still end on release if canSprint was
  // withdrawn or a crouch began while the button was held.
  void OnSprintStop() { HandleSprint(false); }
  void OnCrouch() { if (hasAbilityToCrouch) HandleCrouch(); }
  void HandleSprint(bool _isSprinting);
  void HandleCrouch();
  // A sequence gives up control at each wait, so fields it has read, such as isSprinting, may have
  // changed by the time it resumes.
  sd::Sequence StaminaUpdate();
  sd::Sequence CrouchStand();

  sd::Ref<sd::CharacterController> characterController;
  float gravity = -9.81f;
  sd::Vec3 motion{0, 0, 0};
  sd::Vec3 velocity{0, 0, 0};
  bool isGrounded = false;
  bool canMove = false;
  float MoveX = 0, MoveZ = 0;
  bool isMoving = false;
  float SprintSpeed = 0, CrouchSpeed = 0, OriginalSpeed = 0;
  bool isClimbing = false;
  bool wasFalling = false;
  bool CanPlayLandingAudio = false;
  float TimerBetweenLandingAudio_ForStairs = 0;
  float DefaultYPos = 0;
  float DefaultZRot_Euler = 0;
  float timerHeadBob = 0;
  float SprintBobSpeed = 0, SprintBobAmount = 0, CrouchBobSpeed = 0, CrouchBobAmount = 0;
  float SprintSpeedMultiplier = 1;
  FootstepsType CurrentFootstepsType = FootstepsType::Concrete;
  // The lists of the last footstep's surface (pointers to the fields above: no copy per step).
  const std::vector<sd::Ref<sd::AudioClip>>* footstepsSoundsLeft = nullptr;
  // Both pointers are null until a surface's lists are chosen, so nothing may read through them
  // before that. They aim at vectors inside this same object and hold only while it stays at its
  // address.
  const std::vector<sd::Ref<sd::AudioClip>>* footstepsSoundsRight = nullptr;
  float OriginalPitchFootsteps = 0, OriginalVolumeFootsteps = 0;
  float baseStepSpeed = 0.6f;
  float crouchStepMultiplier = 1.5f;
  float sprintStepMultiplier = 0.6f;
  float footstepTimer = 0;
  bool isRightFootstep = false;
  bool hasPlayedFootstepsOnStopMoving = false;
  float TimerDelayBetweenFootsteps = 0;

  bool canCrouch = false;
  bool canSprint = false;
  bool isSprinting = false;
  bool isForcingSprint = false;
  bool isCrouching = false;
  bool duringCrouchAnimation = false;
  float CurrentStamina = 100;
  sd::SequenceHandle StaminaUpdateHandle;

  sd::InputHandlerId crouchHandler_ = 0, sprintStartHandler_ = 0, sprintStopHandler_ = 0;
};
