/*
 * Awake must run before OpenDoor, which sets one animator flag; calling it again sets the same
 * value.
 */
#include "game/Scripts/General/DoorEnd.h"

void DoorEnd::Reflect(sd::TypeBuilder<DoorEnd>& t) { t.state("Animator", &DoorEnd::Animator).op("OpenDoor", &DoorEnd::OpenDoor); }

void DoorEnd::Awake() { Animator = gameObject().GetComponentRef<sd::Animator>(); }

void DoorEnd::OpenDoor() { Animator->SetBool(IsOpen, true); }

SD_REGISTER_COMPONENT(DoorEnd)
