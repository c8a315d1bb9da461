/*
 * Moves the player through a character controller and derives head bob, footstep sounds, sprint,
 * stamina and crouch from the same few flags. Update first reads the ground state and input and
 * moves the body, which sets isGrounded, isMoving and motion; the bob and the footsteps then read
 * those. Input action callbacks and the on-screen sprint button arrive outside that path and
 * change isSprinting or start sequences. The stamina and crouch sequences run beside Update, one
 * step a frame, and share its flags. Start has to run before movement, since it derives the speeds
 * and saves the rest pose and the footstep volume and pitch.
 */
#include "game/Scripts/Player/PlayerMovement.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiModule.h"

using namespace sd;

void PlayerMovement::Reflect(TypeBuilder<PlayerMovement>& t) {
  t.field("UseMobileInput", &PlayerMovement::UseMobileInput)
      .field("SprintAction", &PlayerMovement::SprintAction)
      .field("CrouchAction", &PlayerMovement::CrouchAction)
      .field("MoveJoystick", &PlayerMovement::MoveJoystick)
      .field("WalkSpeed", &PlayerMovement::WalkSpeed)
      .field("HeadBobGo", &PlayerMovement::HeadBobGo)
      .field("WalkBobSpeed", &PlayerMovement::WalkBobSpeed)
      .field("WalkBobAmount", &PlayerMovement::WalkBobAmount)
      .field("LayerToDetectForFootsteps", &PlayerMovement::LayerToDetectForFootsteps)
      .field("useFootsteps", &PlayerMovement::useFootsteps)
      .field("AudioSource_Footsteps", &PlayerMovement::AudioSource_Footsteps)
      .field("footstepsSoundsLeft_Concrete", &PlayerMovement::footstepsSoundsLeft_Concrete)
      .field("footstepsSoundsRight_Concrete", &PlayerMovement::footstepsSoundsRight_Concrete)
      .field("footstepsSoundsLeft_ShallowWater", &PlayerMovement::footstepsSoundsLeft_ShallowWater)
      .field("footstepsSoundsRight_ShallowWater", &PlayerMovement::footstepsSoundsRight_ShallowWater)
      .field("footstepsSoundsLeft_DeepWater", &PlayerMovement::footstepsSoundsLeft_DeepWater)
      .field("footstepsSoundsRight_DeepWater", &PlayerMovement::footstepsSoundsRight_DeepWater)
      .field("hasAbilityToCrouch", &PlayerMovement::hasAbilityToCrouch)
      .field("PlayerVirtualCam", &PlayerMovement::PlayerVirtualCam)
      .field("CrouchHeight", &PlayerMovement::CrouchHeight)
      .field("StandingHeight", &PlayerMovement::StandingHeight)
      .field("TimeToCrouch", &PlayerMovement::TimeToCrouch)
      .field("CrouchingCenter", &PlayerMovement::CrouchingCenter)
      .field("StandingCenter", &PlayerMovement::StandingCenter)
      .field("UseStamina", &PlayerMovement::UseStamina)
      .field("StaminaBar_Fill", &PlayerMovement::StaminaBar_Fill)
      .field("StaminaBarGrp", &PlayerMovement::StaminaBarGrp)
      .field("MaxStamina", &PlayerMovement::MaxStamina)
      .field("StaminaDepletionRate", &PlayerMovement::StaminaDepletionRate)
      .field("StaminaRegenRate", &PlayerMovement::StaminaRegenRate)
      .field("StaminaThreshold", &PlayerMovement::StaminaThreshold)
      .state("characterController", &PlayerMovement::characterController)
      .state("gravity", &PlayerMovement::gravity)
      .state("motion", &PlayerMovement::motion)
      .state("velocity", &PlayerMovement::velocity)
      .state("isGrounded", &PlayerMovement::isGrounded)
      .state("canMove", &PlayerMovement::canMove)
      .state("MoveX", &PlayerMovement::MoveX)
      .state("MoveZ", &PlayerMovement::MoveZ)
      .state("isMoving", &PlayerMovement::isMoving)
      .state("SprintSpeed", &PlayerMovement::SprintSpeed)
      .state("CrouchSpeed", &PlayerMovement::CrouchSpeed)
      .state("OriginalSpeed", &PlayerMovement::OriginalSpeed)
      .state("isClimbing", &PlayerMovement::isClimbing)
      .state("wasFalling", &PlayerMovement::wasFalling)
      .state("CanPlayLandingAudio", &PlayerMovement::CanPlayLandingAudio)
      .state("TimerBetweenLandingAudio_ForStairs", &PlayerMovement::TimerBetweenLandingAudio_ForStairs)
      .state("DefaultYPos", &PlayerMovement::DefaultYPos)
      .state("DefaultZRot_Euler", &PlayerMovement::DefaultZRot_Euler)
      .state("timerHeadBob", &PlayerMovement::timerHeadBob)
      .state("SprintBobSpeed", &PlayerMovement::SprintBobSpeed)
      .state("SprintBobAmount", &PlayerMovement::SprintBobAmount)
      .state("CrouchBobSpeed", &PlayerMovement::CrouchBobSpeed)
      .state("CrouchBobAmount", &PlayerMovement::CrouchBobAmount)
      .state("SprintSpeedMultiplier", &PlayerMovement::SprintSpeedMultiplier)
      .state("CurrentFootstepsType", &PlayerMovement::CurrentFootstepsType)
      .state("OriginalPitchFootsteps", &PlayerMovement::OriginalPitchFootsteps)
      .state("OriginalVolumeFootsteps", &PlayerMovement::OriginalVolumeFootsteps)
      .state("baseStepSpeed", &PlayerMovement::baseStepSpeed)
      .state("crouchStepMultiplier", &PlayerMovement::crouchStepMultiplier)
      .state("sprintStepMultiplier", &PlayerMovement::sprintStepMultiplier)
      .state("footstepTimer", &PlayerMovement::footstepTimer)
      .state("isRightFootstep", &PlayerMovement::isRightFootstep)
      .state("hasPlayedFootstepsOnStopMoving", &PlayerMovement::hasPlayedFootstepsOnStopMoving)
      .state("TimerDelayBetweenFootsteps", &PlayerMovement::TimerDelayBetweenFootsteps)
      .state("canCrouch", &PlayerMovement::canCrouch)
      .state("canSprint", &PlayerMovement::canSprint)
      .state("isSprinting", &PlayerMovement::isSprinting)
      .state("isForcingSprint", &PlayerMovement::isForcingSprint)
      .state("isCrouching", &PlayerMovement::isCrouching)
      .state("duringCrouchAnimation", &PlayerMovement::duringCrouchAnimation)
      .state("CurrentStamina", &PlayerMovement::CurrentStamina)
      .op("SetPlayerBodyMovement", &PlayerMovement::SetPlayerBodyMovement)
      .op("PlayFootstep", &PlayerMovement::PlayFootstep)
      .op("EnableCanPlayLandingAudio", &PlayerMovement::EnableCanPlayLandingAudio)
      .op("SetIsClimbing", &PlayerMovement::SetIsClimbing)
      .op("SetMovementSpeedToSlow", &PlayerMovement::SetMovementSpeedToSlow)
      .op("ChangeCurrenttFootStepsType", &PlayerMovement::ChangeCurrenttFootStepsType)
      .op("OnButtonHoverStart_Sprint", &PlayerMovement::OnButtonHoverStart_Sprint)
      .op("OnButtonHoverStop_Sprint", &PlayerMovement::OnButtonHoverStop_Sprint)
      .op("ForceCrouch", &PlayerMovement::ForceCrouch)
      .op("SetCanCrouch", &PlayerMovement::SetCanCrouch)
      .op("SetCanSprint", &PlayerMovement::SetCanSprint)
      .op("SetSprintSpeedMultiplier", &PlayerMovement::SetSprintSpeedMultiplier);
}

void PlayerMovement::Awake() {
  instance = Ref<PlayerMovement>(this, life());
  // The lambdas capture a raw this, so the returned handles are kept for OnDestroy to detach them.
  crouchHandler_ = CrouchAction->performed.Add([this](const InputActionContext&) { OnCrouch(); });
  sprintStartHandler_ = SprintAction->started.Add([this](const InputActionContext&) { OnSprintStart(); });
  sprintStopHandler_ = SprintAction->canceled.Add([this](const InputActionContext&) { OnSprintStop(); });
  characterController = gameObject().GetComponentRef<CharacterController>();
  if (Application::isMobilePlatform()) UseMobileInput = true;
}

void PlayerMovement::OnDestroy() {
  // A handle that was not set means nothing was attached, so it is skipped. A handler left on the
  // action would call into a destroyed component.
  if (crouchHandler_) CrouchAction->performed.Remove(crouchHandler_);
  if (sprintStartHandler_) SprintAction->started.Remove(sprintStartHandler_);
  if (sprintStopHandler_) SprintAction->canceled.Remove(sprintStopHandler_);
}

void PlayerMovement::Start() {
  // Forced by a phone, the scene or a test component: the on-screen controls are this player's.
  if (UseMobileInput) engine().module<sd::UiModule>().ForceTouchInput();
  // The head's rest height and roll are saved before any bobbing, because HeadBob places the head
  // relative to them.
  DefaultYPos = HeadBobGo->localPosition().y;
  DefaultZRot_Euler = HeadBobGo->localEulerAngles().z;
  if (useFootsteps) {
    OriginalPitchFootsteps = AudioSource_Footsteps->pitch();
    OriginalVolumeFootsteps = AudioSource_Footsteps->volume();
  }
  // The other speeds are derived once from the walking speed: 3 gives a sprint of 6 and a crouch
  // of 1.5. Later changes to WalkSpeed do not alter them.
  OriginalSpeed = WalkSpeed;
  SprintSpeed = 2 * WalkSpeed;
  CrouchSpeed = 0.5f * WalkSpeed;
  canCrouch = true;
  canSprint = true;
  SprintBobSpeed = 1.5f * WalkBobSpeed;
  SprintBobAmount = 1.5f * WalkBobAmount;
  CrouchBobSpeed = 0.5f * WalkBobSpeed;
  CrouchBobAmount = 0.5f * WalkBobAmount;
  // Starts as already played, so a player who has not moved yet makes no closing footstep on the
  // first frame.
  hasPlayedFootstepsOnStopMoving = true;
  isSprinting = false;
  footstepTimer = isCrouching ? baseStepSpeed * crouchStepMultiplier : baseStepSpeed;
  CurrentStamina = MaxStamina;
  if (UseStamina) StaminaBarGrp->SetActive(false);
}

void PlayerMovement::Update() {
  // While movement is off nothing below runs, gravity included, so a player frozen in the air
  // stays there.
  if (!canMove) return;
  const float dt = Time::deltaTime();
  // The move comes first because the bob and the footsteps use the flags and the motion it sets
  // for this frame.
  GroundTestAndMove(dt);
  HeadBob(dt);
  if (useFootsteps) Footsteps(dt);
}

void PlayerMovement::GroundTestAndMove(float dt) {
  isGrounded = characterController->isGrounded();
  if (isGrounded) {
    if (velocity.y < 0) velocity.y = -2;  // keeps the capsule pressed onto the ground
    if (wasFalling) {
      // Short drops (a stair's steps) gather their air time until one is long enough to be heard.
      if (CanPlayLandingAudio && TimerBetweenLandingAudio_ForStairs > 0.1f) {
        PlayFootstep();
        TimerBetweenLandingAudio_ForStairs = 0;
      }
      wasFalling = false;
    }
  } else {
    // Air time is cleared only when a landing is heard: three drops of 0.04 s add up to 0.12 s, so
    // the third one passes the 0.1 s test.
    TimerBetweenLandingAudio_ForStairs += dt;
    wasFalling = true;
  }

  ReadMoveInput();

  // Climbing turns forward input into height, one unit a second at full input. It returns before
  // the controller moves and before gravity is added, so no falling speed builds up on the way.
  if (isClimbing) {
    Transform& body = transform();
    Vec3 p = body.position();
    p.y += MoveZ * dt;
    body.setPosition(p);
    return;
  }

  Vec3 direction = transform().right() * MoveX + transform().forward() * MoveZ;
  // Only lengths above 1 are shortened: full diagonal input (1, 1) would otherwise be about 1.41
  // times too fast, while a half-tilted joystick keeps its slower pace.
  if (glm::dot(direction, direction) > 1) direction = glm::normalize(direction);
  const float speed = isSprinting ? SprintSpeed * SprintSpeedMultiplier : isCrouching ? CrouchSpeed : WalkSpeed;
  motion = direction * speed * dt;
  // Walking backwards takes a quarter off the whole step, its sideways part included.
  if (MoveZ < -0.1f) motion *= 0.75f;
  characterController->Move(motion);

  // Falling speed is built up from frame to frame and then multiplied by the frame time again to
  // give a distance. Gravity has to be negative for this to pull down, and the reset to -2 above
  // stops the speed growing while the player stands.
  velocity.y += gravity * dt;
  characterController->Move(Vec3(0, velocity.y * dt, 0));

  // This tests the step that was asked for, not the distance covered, so pushing against a wall
  // still counts as moving.
  isMoving = std::abs(motion.x) > 0.001f || std::abs(motion.z) > 0.001f;
  if (isMoving) hasPlayedFootstepsOnStopMoving = false;
}

void PlayerMovement::ReadMoveInput() {
  if (UseMobileInput) {
    MoveX = MoveJoystick->Horizontal();
    // Holding the sprint button supplies full forward input by itself, so the joystick is then
    // needed only for sideways movement.
    MoveZ = isForcingSprint ? 1.0f : MoveJoystick->Vertical();
  } else {
    MoveX = Input::GetAxis("Horizontal");
    MoveZ = Input::GetAxis("Vertical");
  }
}

void PlayerMovement::HeadBob(float dt) {
  // In the air the timer stops and the head keeps its last offset, so the bob carries on from the
  // same phase after landing.
  if (!isGrounded) return;
  const float bobSpeed = isCrouching ? CrouchBobSpeed : isSprinting ? SprintBobSpeed : WalkBobSpeed;
  const float bobAmount = isCrouching ? CrouchBobAmount : isSprinting ? SprintBobAmount : WalkBobAmount;
  // Standing still runs the same wave at a tenth of the speed, which leaves a slow sway instead of
  // a sudden stop.
  timerHeadBob += isMoving ? dt * bobSpeed : dt * bobSpeed * 0.1f;

  Transform& pivot = *HeadBobGo;
  Vec3 p = pivot.localPosition();
  // The height is set from the saved rest value, not added to the current one, so errors cannot
  // pile up.
  pivot.setLocalPosition({p.x, DefaultYPos + std::sin(timerHeadBob) * bobAmount, p.z});
  // The roll uses half the phase, so the head tilts once to each side over two vertical bobs, by
  // at most 0.2 degrees. Without movement it returns to the rest roll.
  const float roll = isMoving ? DefaultZRot_Euler + std::sin(timerHeadBob * 0.5f) * 0.2f : DefaultZRot_Euler;
  const Vec3 euler = pivot.localEulerAngles();
  pivot.setLocalEulerAngles({euler.x, euler.y, roll});
}

void PlayerMovement::Footsteps(float dt) {
  // Plays one closing step when the player stops, unless the last one was heard within 0.2 s of
  // walking. The flag is set either way, so this is tried once per stop; GroundTestAndMove clears
  // it when movement resumes.
  if (!isMoving && !hasPlayedFootstepsOnStopMoving) {
    if (TimerDelayBetweenFootsteps > 0.2f) {
      PlayFootstep();
      TimerDelayBetweenFootsteps = 0;
    }
    hasPlayedFootstepsOnStopMoving = true;
  }

  if (!isGrounded || !isMoving) return;
  // Very small steps make no sound. The limit is a distance per frame: in a 0.02 s frame, 0.005
  // corresponds to 0.25 units a second on either axis.
  if (std::abs(motion.x) < 0.005f && std::abs(motion.z) < 0.005f) return;

  // Outside a sprint the timer runs at 0.85 of real speed, so an interval of 0.5 lasts about 0.59
  // s.
  footstepTimer -= isSprinting ? dt : 0.85f * dt;
  if (footstepTimer <= 0) {
    if (TimerDelayBetweenFootsteps > 0.2f) {
      PlayFootstep();
      TimerDelayBetweenFootsteps = 0;
    }
    // The foot changes even if the 0.2 s gap silenced this step, so left and right keep in time
    // with the stride.
    isRightFootstep = !isRightFootstep;
    footstepTimer = isCrouching    ? baseStepSpeed * crouchStepMultiplier
                    : isSprinting ? baseStepSpeed * sprintStepMultiplier
                                  : baseStepSpeed;
  }
  // Reached only while walking on the ground, so the gap between sounds is measured in walking
  // time.
  TimerDelayBetweenFootsteps += dt;
}

FootstepsType PlayerMovement::SurfaceUnderPlayer() {
  RaycastHit hit;
  // The ray starts 1.6 above the player's position and is 1.7 long, so it reaches 0.1 below that
  // position. Starting high keeps the origin out of the floor.
  const Vec3 origin = transform().position() + Vec3(0, 1.6f, 0);
  // A miss counts as concrete, so the caller always gets a surface that has a case in its switch.
  if (!Physics::Raycast(origin, Vec3(0, -1, 0), 1.7f, LayerToDetectForFootsteps, QueryTriggers::UseGlobal, &hit)) {
    Log::Info("No Hit");
    return FootstepsType::Concrete;
  }
  const GameObject& ground = *hit.gameObject;
  if (ground.CompareTag("Water_Shallow")) return FootstepsType::ShallowWater;
  if (ground.CompareTag("Water_Deep")) return FootstepsType::DeepWater;
  return FootstepsType::Concrete;
}

void PlayerMovement::PlayFootstep() {
  // The surface is looked up for each sound, so a step onto or out of water is heard at once.
  CurrentFootstepsType = SurfaceUnderPlayer();
  AudioSource& source = *AudioSource_Footsteps;
  switch (CurrentFootstepsType) {
    case FootstepsType::Concrete:
      footstepsSoundsLeft = &footstepsSoundsLeft_Concrete;
      footstepsSoundsRight = &footstepsSoundsRight_Concrete;
      source.setVolume(OriginalVolumeFootsteps);
      // Concrete varies the pitch downwards: an original pitch of 1 gives something between 0.7
      // and 0.9, so repeated clips sound less alike.
      source.setPitch(OriginalPitchFootsteps + engine().random().Range(-0.3f, -0.1f));
      break;
    case FootstepsType::ShallowWater:
      footstepsSoundsLeft = &footstepsSoundsLeft_ShallowWater;
      footstepsSoundsRight = &footstepsSoundsRight_ShallowWater;
      source.setVolume(OriginalVolumeFootsteps * 0.6f);
      source.setPitch(1);
      break;
    case FootstepsType::DeepWater:
      footstepsSoundsLeft = &footstepsSoundsLeft_DeepWater;
      footstepsSoundsRight = &footstepsSoundsRight_DeepWater;
      source.setVolume(OriginalVolumeFootsteps * 0.6f);
      source.setPitch(1);
      break;
  }
  // Each case above has just set the pitch afresh, so this 1.1 does not build up from step to
  // step.
  if (isSprinting) source.setPitch(source.pitch() * 1.1f);

  const std::vector<Ref<AudioClip>>& clips = isRightFootstep ? *footstepsSoundsRight : *footstepsSoundsLeft;
  // An empty list has no valid index to draw, so the step is skipped with a warning that names the
  // foot and the surface.
  if (clips.empty()) {
    Log::Warning(std::string("PlayerMovement: no ") + (isRightFootstep ? "right" : "left") + " footstep clips for " +
                     EnumName(CurrentFootstepsType),
                 &gameObject());
    return;
  }
  // The index relies on the upper bound being excluded: three clips give 0, 1 or 2.
  source.PlayOneShot(clips[static_cast<size_t>(engine().random().Range(0, static_cast<int>(clips.size())))]);
}

// Turning slow off goes back to the speed saved in Start, so that method has to have run first.
void PlayerMovement::SetMovementSpeedToSlow(bool isSlow) { WalkSpeed = isSlow ? WalkSpeed * 0.5f : OriginalSpeed; }

void PlayerMovement::SetSprintSpeedMultiplier(float) {}

// ---- Sprint and stamina ----

void PlayerMovement::HandleSprint(bool _isSprinting) {
  // Tested once, here: a sprint pressed while standing still stays off until pressed again while moving.
  isSprinting = _isSprinting && CurrentStamina >= StaminaThreshold && isMoving;
  // The handle keeps it to one loop at a time. Ending a sprint passes here too, so a loop is there
  // to refill the stamina.
  if (UseStamina && !StaminaUpdateHandle.running()) StaminaUpdateHandle = StartSequence(StaminaUpdate());
}

void PlayerMovement::OnButtonHoverStart_Sprint() {
  if (!UseMobileInput) return;
  // Two flags are needed: this one makes ReadMoveInput push forward, and isSprinting selects the
  // faster speed, bob and step interval.
  isForcingSprint = true;
  isSprinting = true;
}

void PlayerMovement::OnButtonHoverStop_Sprint() {
  if (!UseMobileInput) return;
  isForcingSprint = false;
  isSprinting = false;
}

// Drains stamina during a sprint and refills it otherwise, one step a frame, with the bar shown
// meanwhile. It ends itself once stamina is full and no sprint is on, which lets HandleSprint
// start a new loop later.
Sequence PlayerMovement::StaminaUpdate() {
  StaminaBarGrp->SetActive(true);
  while (true) {
    if (CurrentStamina >= MaxStamina && !isSprinting) {
      StaminaBarGrp->SetActive(false);
      co_return;
    }
    const float dt = Time::deltaTime();
    if (isSprinting) {
      CurrentStamina -= StaminaDepletionRate * dt;
      if (CurrentStamina <= 0) {
        CurrentStamina = 0;
        // An emptied bar withdraws the ability to sprint until refilling reaches the threshold:
        // with a threshold of 20 and a rate of 10 a second that takes 2 s.
        canSprint = false;
        // What ending the sprint through HandleSprint does while this loop runs; set here so
        // that the loop's own first step cannot start a second loop.
        isSprinting = false;
      }
    } else {
      CurrentStamina += StaminaRegenRate * dt;
      if (CurrentStamina >= StaminaThreshold) canSprint = true;
      // Stamina is cut back to the maximum, so the test at the top of the loop ends the sequence
      // on the next frame unless a sprint has begun.
      if (CurrentStamina > MaxStamina) {
        CurrentStamina = MaxStamina;
        StaminaBarGrp->SetActive(false);
      }
    }
    // The fill is a share of the maximum, 40 of 100 giving 0.4, so MaxStamina must be above zero.
    StaminaBar_Fill->setFillAmount(CurrentStamina / MaxStamina);
    co_await WaitForFrame();
  }
}

// ---- Crouch ----

void PlayerMovement::HandleCrouch() {
  // A second blend started during the first would have both writing the capsule's height and
  // centre, so presses are ignored until the running one ends.
  if (!canCrouch || !isGrounded || duringCrouchAnimation) return;
  // The sprint is ended first, as the movement speed tests sprinting before crouching.
  if (isSprinting) HandleSprint(false);
  StartSequence(CrouchStand());
}

Sequence PlayerMovement::CrouchStand() {
  const bool standingUp = isCrouching;
  if (standingUp) {
    const Vec3 eye = PlayerVirtualCam->transform().position();
    // Standing up needs one unit of free space above the camera. If something is there, the
    // sequence ends before any flag changes, so the player stays crouched and can try again.
    if (Physics::Raycast(eye, Vec3(0, 1, 0), 1.0f, Physics::DefaultRaycastLayers())) co_return;
  }
  duringCrouchAnimation = true;
  float elapsed = 0;
  const float targetHeight = standingUp ? StandingHeight : CrouchHeight;
  const Vec3 targetCenter = standingUp ? StandingCenter : CrouchingCenter;
  // The blend starts from the capsule as it is now, so it begins without a jump.
  const float startHeight = characterController->height;
  const Vec3 startCenter = characterController->center;
  while (elapsed < TimeToCrouch) {
    // Going from height 2 to 1 over 0.25 s, the value after 0.1 s is 0.4 and the height 1.6.
    const float t = Clamp01(elapsed / TimeToCrouch);
    characterController->height = startHeight + (targetHeight - startHeight) * t;
    characterController->center = startCenter + (targetCenter - startCenter) * t;
    elapsed += Time::deltaTime();
    co_await WaitForFrame();
  }
  // The last pass of the loop stops short of 1, so the exact target is written here. With a
  // TimeToCrouch of zero the loop is skipped and the change is immediate.
  characterController->height = targetHeight;
  characterController->center = targetCenter;
  duringCrouchAnimation = false;
  // The flag follows the capsule the blend leaves, even when ForceCrouch acted during it.
  isCrouching = !standingUp;
  PlayFootstep();
}

// Sets the posture at once, with no blend, no test for headroom and no footstep. A call that asks
// for the present posture does nothing.
void PlayerMovement::ForceCrouch(bool _isCrouching) {
  if (_isCrouching == isCrouching) return;
  isCrouching = _isCrouching;
  characterController->height = isCrouching ? CrouchHeight : StandingHeight;
  characterController->center = isCrouching ? CrouchingCenter : StandingCenter;
}

SD_REGISTER_COMPONENT(PlayerMovement)
