#pragma once
// Narrows the player's lens on demand, greys the zoom button's eye icon, plays the zoom
// sounds and halves the touch look speed while zoomed.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class ZoomManager : public sd::Component {
  SD_COMPONENT(ZoomManager)

 public:
  static inline sd::Ref<ZoomManager> instance;

  bool UseZoom = false;
  sd::Ref<sd::VirtualCamera> PlayerCam_VirtualCamComponent;
  sd::Ref<sd::Image> EyeIcon;
  sd::Ref<sd::AudioClip> Audio_ZoomIn;
  sd::Ref<sd::AudioClip> Audio_ZoomOut;

  void OnClick_Zoom();
  void EnableDisableZoom(bool Enable);
  bool GetIsZoomedIn() const { return isZoomedIn; }
  float GetNormalFOV() const { return NormalFOV; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ZoomIn();
  void ZoomOut();

  bool canZoom = false;
  float NormalFOV = 65;
  bool isZoomedIn = false;
  sd::Ref<sd::AudioSource> AudioSource;
  // Built once at start and only restarted, so that zooming makes nothing new.
  sd::Tween Tween_ZoomIn;
  sd::Tween Tween_ZoomOut;
};
