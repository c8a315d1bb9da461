#pragma once
// The game keeps some state class-wide: the managers' `instance` fields and the game state.
// The app makes one run a process, so it never needs this; tests make many runs in one process
// and call it before each, so that no run sees what an earlier one left behind. Every new
// class-wide field of a component is put back here.
void ResetRunState();
