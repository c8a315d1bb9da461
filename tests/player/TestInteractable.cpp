/*
 * Registers the press-counting component and exposes its count as state.
 */
#include "tests/player/TestInteractable.h"

void TestInteractable::Reflect(sd::TypeBuilder<TestInteractable>& t) { t.state("presses", &TestInteractable::presses); }

SD_REGISTER_COMPONENT(TestInteractable)
