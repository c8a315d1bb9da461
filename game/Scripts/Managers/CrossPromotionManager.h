#pragma once
// The maker's other games: the more-games buttons of the menu and of the end screen, the
// window they open with its scrolling list of tiles, and their shared canvas, kept for the
// whole run so that one manager serves both scenes.
#include <string>

#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class CrossPromotionManager : public sd::Component {
  SD_COMPONENT(CrossPromotionManager)

 public:
  // The first one created serves the whole run; later copies remove themselves.
  static inline sd::Ref<CrossPromotionManager> instance;

  sd::Ref<sd::GameObject> CrossPromotionWindow;
  sd::Ref<sd::GameObject> Button_MoreVostrelGamesMenu;
  sd::Ref<sd::GameObject> Button_MoreVostrelGamesEndGame;
  // Switched on and off as a component; its object stays active.
  sd::Ref<sd::Canvas> Canvas_CrossPromotion;
  // The scroll view's content, back at its start each time the window opens.
  sd::Ref<sd::RectTransform> RectTransform_ContentScroll;

  void Awake() override;
  void Start() override;

  void SetButtonMoreGames_InMenu_IsShowing(bool isShowing);
  void SetButtonMoreGames_EndGame_IsShowing(bool isShowing);
  void OnClickButton_OpenCrossPromotionWindow();
  void OnClickButton_Close();
  // Plays the confirm click and opens the address 0.3 s of game time later.
  void OnClickButton_DownloadGame(std::string GameURL);

 private:
  void BackToMenuOrEndGame();
  sd::Sequence DelayedOpenPage(std::string GameURL);
};
