#pragma once
#include <vector>

#include "engine/core/Reflection.h"

// Places its object when it starts: at the first place of its list until the game has been
// finished once, then at a place drawn at random from the list.
class Button_Spawn : public sd::Component {
  SD_COMPONENT(Button_Spawn)

 public:
  bool UseSpawn = true;
  std::vector<sd::Ref<sd::Transform>> List_SpawnPositions;

  void Start() override;

 private:
  void SpawnRandom();
  void MoveTo(const sd::Transform& place);
};
