#pragma once
// The quality capture run: in a game scene it puts the player on the on-screen controls,
// clears the pause and in-game interfaces away, then shows the game at quality level 1 and
// then 0, naming each level on screen and in the log.
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

class TestRobo : public sd::Component {
  SD_COMPONENT(TestRobo)

 public:
  sd::Ref<sd::Transform> Player;  // carries PlayerMovement and MouseLook
  sd::Ref<sd::Text> QualityText;

  void Awake() override;
  void Start() override;

 private:
  sd::Sequence CaptureQualityLevels();
  void ShowQualityLevel();
  void SwitchQualityLevel(int index);
};
