/*
 * Puts the listed class-wide fields back by plain assignment: the game state to None, each
 * instance to null. Nothing is destroyed or created here. A component fills its own instance again
 * when it starts up, as ZoomManager does in Awake, so the reset belongs before the next run's
 * objects are made; called later, it would wipe references already in use.
 */
#include "game/Scripts/RunState.h"

#include "game/Scripts/Managers/AdmobManager.h"
#include "game/Scripts/Managers/AnalyticsManager.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/ClimbingManager.h"
#include "game/Scripts/Managers/CrossPromotionManager.h"
#include "game/Scripts/Managers/DebugManager.h"
#include "game/Scripts/Managers/FadeManager.h"
#include "game/Scripts/Managers/GDPR_Analytics_Admob_Manager.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"
#include "game/Scripts/Managers/InAppReviewManager.h"
#include "game/Scripts/Managers/OptionsManager.h"
#include "game/Scripts/Managers/PauseManager.h"
#include "game/Scripts/Player/MouseLook.h"
#include "game/Scripts/Player/PlayerManager.h"
#include "game/Scripts/Player/PlayerMovement.h"
#include "game/Scripts/Player/ZoomManager.h"

void ResetRunState() {
  // The one value here that is not a reference; left alone, a new run would begin in the state
  // where the last one stopped.
  GlobalVariablesManager::CurrentGameState = GameState::None;
  AdmobManager::instance = nullptr;
  AnalyticsManager::instance = nullptr;
  AudioManager::instance = nullptr;
  ClimbingManager::instance = nullptr;
  CrossPromotionManager::instance = nullptr;
  DebugManager::instance = nullptr;
  FadeManager::instance = nullptr;
  GDPR_Analytics_Admob_Manager::instance = nullptr;
  GameManager::instance = nullptr;
  InAppReviewManager::instance = nullptr;
  OptionsManager::instance = nullptr;
  PauseManager::instance = nullptr;
  MouseLook::instance = nullptr;
  PlayerManager::instance = nullptr;
  PlayerMovement::instance = nullptr;
  ZoomManager::instance = nullptr;
}
