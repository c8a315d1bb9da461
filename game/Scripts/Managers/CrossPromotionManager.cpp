/*
 * Offers a more-games button in the menu or on the end screen, and a window that grows out of
 * nothing when it is pressed. Outside callers switch the canvas and one button together through
 * the two setters. Opening hides both buttons, and closing shrinks the window before the button
 * that fits the current game state returns. A press on a tile plays a sound and opens the tile's
 * address after a short wait.
 */
#include "game/Scripts/Managers/CrossPromotionManager.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/GlobalVariablesManager.h"

void CrossPromotionManager::Reflect(sd::TypeBuilder<CrossPromotionManager>& t) {
  t.field("CrossPromotionWindow", &CrossPromotionManager::CrossPromotionWindow)
      .field("Button_MoreVostrelGamesMenu", &CrossPromotionManager::Button_MoreVostrelGamesMenu)
      .field("Button_MoreVostrelGamesEndGame", &CrossPromotionManager::Button_MoreVostrelGamesEndGame)
      .field("Canvas_CrossPromotion", &CrossPromotionManager::Canvas_CrossPromotion)
      .field("RectTransform_ContentScroll", &CrossPromotionManager::RectTransform_ContentScroll)
      .op("SetButtonMoreGames_InMenu_IsShowing", &CrossPromotionManager::SetButtonMoreGames_InMenu_IsShowing)
      .op("SetButtonMoreGames_EndGame_IsShowing", &CrossPromotionManager::SetButtonMoreGames_EndGame_IsShowing)
      .op("OnClickButton_OpenCrossPromotionWindow", &CrossPromotionManager::OnClickButton_OpenCrossPromotionWindow)
      .op("OnClickButton_Close", &CrossPromotionManager::OnClickButton_Close)
      .op("OnClickButton_DownloadGame", &CrossPromotionManager::OnClickButton_DownloadGame);
}

void CrossPromotionManager::Awake() {
  // The test is for a living instance, so if the kept one is ever destroyed, the next to wake
  // takes its place.
  if (instance.alive()) {
    sd::Destroy(gameObject());
    return;
  }
  instance = sd::Ref<CrossPromotionManager>(this, life());
  sd::DontDestroyOnLoad(gameObject());
}

void CrossPromotionManager::Start() {
  // The canvas's object stays active; the canvas itself is what the setters switch.
  Canvas_CrossPromotion->gameObject().SetActive(true);
  Canvas_CrossPromotion->setEnabled(false);
  CrossPromotionWindow->SetActive(false);
  Button_MoreVostrelGamesMenu->SetActive(false);
  Button_MoreVostrelGamesEndGame->SetActive(false);
}

// The canvas is shared, so false here takes everything on it off the screen. Only the menu's
// button is switched, and the end screen's button keeps whatever state it had.
void CrossPromotionManager::SetButtonMoreGames_InMenu_IsShowing(bool isShowing) {
  Canvas_CrossPromotion->setEnabled(isShowing);
  Button_MoreVostrelGamesMenu->SetActive(isShowing);
}

void CrossPromotionManager::SetButtonMoreGames_EndGame_IsShowing(bool isShowing) {
  Canvas_CrossPromotion->setEnabled(isShowing);
  Button_MoreVostrelGamesEndGame->SetActive(isShowing);
}

void CrossPromotionManager::OnClickButton_OpenCrossPromotionWindow() {
  AudioManager::instance->Click_Select->Play();
  RectTransform_ContentScroll->anchoredPosition = {0, 0};
  // Both buttons go without asking which one was pressed; BackToMenuOrEndGame picks the one to
  // restore.
  Button_MoreVostrelGamesMenu->SetActive(false);
  Button_MoreVostrelGamesEndGame->SetActive(false);
  CrossPromotionWindow->SetActive(true);
  sd::Transform& window = CrossPromotionWindow->transform();
  // Starting from zero makes every opening grow the same way, including the first, when the window
  // still has its scale from the scene.
  window.setLocalScale({0, 0, 0});
  sd::TweenScale(window, {1, 1, 1}, 0.2f).SetEase(sd::Ease::OutQuad).SetLink(*this);
}

void CrossPromotionManager::OnClickButton_Close() {
  AudioManager::instance->Click_Select->Play();
  // The window stays active while it shrinks and is hidden only on completion; hiding it at once
  // would leave the 0.2 s animation unseen.
  sd::TweenScale(CrossPromotionWindow->transform(), {0, 0, 0}, 0.2f)
      .SetEase(sd::Ease::OutQuad)
      .SetLink(*this)
      .OnComplete([this] { BackToMenuOrEndGame(); });
}

void CrossPromotionManager::BackToMenuOrEndGame() {
  CrossPromotionWindow->SetActive(false);
  // Every state other than Menu gets the end screen's button, not just a finished game.
  if (GlobalVariablesManager::CurrentGameState == GameState::Menu)
    Button_MoreVostrelGamesMenu->SetActive(true);
  else
    Button_MoreVostrelGamesEndGame->SetActive(true);
}

void CrossPromotionManager::OnClickButton_DownloadGame(std::string GameURL) {
  AudioManager::instance->Click_Confirm->Play();
  StartSequence(DelayedOpenPage(std::move(GameURL)));
}

// The address is taken by value so that the sequence owns it across the wait; a reference would
// dangle once the click handler had returned.
sd::Sequence CrossPromotionManager::DelayedOpenPage(std::string GameURL) {
  co_await sd::WaitForSeconds(0.3);
  sd::Device::OpenUrl(GameURL);
}

SD_REGISTER_COMPONENT(CrossPromotionManager)
