/*
 * Start chooses between the first place and a random one, and both ways end in MoveTo.
 */
#include "game/Scripts/General/Button_Spawn.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/Scripts/Managers/GameManager.h"

void Button_Spawn::Reflect(sd::TypeBuilder<Button_Spawn>& t) {
  t.field("UseSpawn", &Button_Spawn::UseSpawn).field("List_SpawnPositions", &Button_Spawn::List_SpawnPositions);
}

void Button_Spawn::Start() {
  // With spawning off or an empty list the object stays where the scene put it. This test also
  // guards the indexing in both branches.
  if (!UseSpawn || List_SpawnPositions.empty()) return;
  // The game manager loads the flag when it is created, before anything of the scene starts.
  if (GameManager::instance->Get_hasAlreadyFinishedTheGameOnce())
    SpawnRandom();
  else
    MoveTo(*List_SpawnPositions[0]);
}

void Button_Spawn::SpawnRandom() {
  // The draw must leave out its upper bound to stay in the list: with 3 places the bounds are 0
  // and 3, and the valid indexes 0 to 2.
  const int index = engine().random().Range(0, static_cast<int>(List_SpawnPositions.size()));
  MoveTo(*List_SpawnPositions[index]);
}

void Button_Spawn::MoveTo(const sd::Transform& place) { transform().SetPositionAndRotation(place.position(), place.rotation()); }

SD_REGISTER_COMPONENT(Button_Spawn)
