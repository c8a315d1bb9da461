#pragma once
// A cross-promotion tile: its button opens the promoted game's store page.
#include <string>

#include "engine/core/Reflection.h"

class Button_CrossPromotion_Download : public sd::Component {
  SD_COMPONENT(Button_CrossPromotion_Download)

 public:
  // Handed to the store as it stands.
  std::string Game_URL;

  void OnClick();
};
