/*
 * Forwards a click, with this tile's own Game_URL, to the shared CrossPromotionManager.
 */
#include "game/Scripts/UI/Button_CrossPromotion_Download.h"

#include "game/Scripts/Managers/CrossPromotionManager.h"

void Button_CrossPromotion_Download::Reflect(sd::TypeBuilder<Button_CrossPromotion_Download>& t) {
  t.field("Game_URL", &Button_CrossPromotion_Download::Game_URL).op("OnClick", &Button_CrossPromotion_Download::OnClick);
}

// The manager must already have set its instance, which is used untested.
void Button_CrossPromotion_Download::OnClick() { CrossPromotionManager::instance->OnClickButton_DownloadGame(Game_URL); }

SD_REGISTER_COMPONENT(Button_CrossPromotion_Download)
