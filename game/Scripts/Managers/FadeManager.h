#pragma once
// The run's full-screen black overlay: every scene change darkens the screen with it,
// keeps it black across the load, and the arriving scene clears it.
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class FadeManager : public sd::Component {
  SD_COMPONENT(FadeManager)

 public:
  // The first one created serves the whole run; later copies remove themselves.
  static inline sd::Ref<FadeManager> instance;

  // The overlay: a full-screen image above every canvas, a child of this kept object.
  sd::Ref<sd::GameObject> FadeNoir;

  void Awake() override;

  // Transparent to opaque black over unscaled time; from then on the overlay catches touches.
  void FadeToBlack(float FadeDuration);
  // Opaque black to clear over unscaled time, then the overlay is hidden.
  void FadeToWhite(float FadeDuration);
  // The fade-in a scene opens with.
  void Start_FirstFadeToWhite();

 private:
  sd::Sequence FadeToWhiteSteps(float FadeDuration);
  sd::Sequence FirstFadeToWhite();
  void ShowOverlay(sd::Color color);
  sd::Tween FadeAlphaTo(float alpha, float duration);

  sd::Ref<sd::Image> FadeNoirImage;
};
