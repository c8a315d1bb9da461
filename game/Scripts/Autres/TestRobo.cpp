/*
 * Awake switches the input mode, then Start launches a timed sequence that hides the interfaces
 * and steps through the quality levels. The player object must carry both input components, and
 * the two managers must exist when the sequence reaches them.
 */
#include "game/Scripts/Autres/TestRobo.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PauseManager.h"
#include "game/Scripts/Player/MouseLook.h"
#include "game/Scripts/Player/PlayerMovement.h"

void TestRobo::Reflect(sd::TypeBuilder<TestRobo>& t) {
  t.field("Player", &TestRobo::Player).field("QualityText", &TestRobo::QualityText);
}

void TestRobo::Awake() {
  Player->gameObject().GetComponentRef<PlayerMovement>()->UseMobileInput = true;
  Player->gameObject().GetComponentRef<MouseLook>()->UseMobileInput = true;
}

void TestRobo::Start() { StartSequence(CaptureQualityLevels()); }

// Every wait is on scaled time, so a time scale of 0 holds the run. The quality level is
// neither saved nor followed by a frame-rate cap.
sd::Sequence TestRobo::CaptureQualityLevels() {
  // Counted from the end of this frame: the pause object goes at 1 s, the in-game interface at 2
  // s, level 1 comes at 7 s, level 0 at 12 s, and the sequence ends at 18 s.
  co_await sd::WaitForFrame();
  co_await sd::WaitForSeconds(1);
  PauseManager::instance->gameObject().SetActive(false);
  ShowQualityLevel();
  co_await sd::WaitForSeconds(1);
  GameManager::instance->InGameUI->SetActive(false);
  co_await sd::WaitForSeconds(5);
  SwitchQualityLevel(1);
  co_await sd::WaitForSeconds(5);
  SwitchQualityLevel(0);
  co_await sd::WaitForSeconds(6);
}

void TestRobo::ShowQualityLevel() {
  QualityText->text = sd::QualitySettings::names()[sd::QualitySettings::level()];
}

// The level is set first, because ShowQualityLevel reads it back from the settings. The log then
// reuses that text, so screen and log agree.
void TestRobo::SwitchQualityLevel(int index) {
  sd::QualitySettings::SetLevel(index);
  ShowQualityLevel();
  sd::Log::Info("Set QualityLevel to " + QualityText->text);
}

SD_REGISTER_COMPONENT(TestRobo)
