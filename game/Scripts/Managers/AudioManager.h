#pragma once
// The run's audio service: the game and menu music with their volume fades, the menu's
// ambient loop, the interface sounds and the mixer's two reverb snapshots.
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Managers/ReverbType.h"

class AudioManager : public sd::Component {
  SD_COMPONENT(AudioManager)

 public:
  // The first one created serves the whole run; later copies remove themselves.
  static inline sd::Ref<AudioManager> instance;

  sd::Ref<sd::AudioSource> MusicInGame;
  sd::Ref<sd::AudioSource> MusicMenu;
  // Played and stopped by the menu; the game's start stops it if it still plays.
  sd::Ref<sd::AudioSource> Menu_Cave;
  sd::Ref<sd::AudioSource> Click_Select;
  sd::Ref<sd::AudioSource> Click_Confirm;
  sd::Ref<sd::AudioSource> Click_BackCancel;
  sd::Ref<sd::AudioSource> PopupShow;
  sd::Ref<sd::AudioSource> Coins1;
  sd::Ref<sd::AudioSource> Buy;
  sd::Ref<sd::AudioSource> Win;
  sd::Ref<sd::AudioSource> Defeat;
  sd::Ref<sd::AudioSource> GetReadyFight;
  sd::Ref<sd::AudioSource> Click_Error;
  sd::Ref<sd::AudioMixerSnapshot> AudioMixerSnapshot_LowReverb;
  sd::Ref<sd::AudioMixerSnapshot> AudioMixerSnapshot_HighReverb;

  void Awake() override;

  void Play_Click_Select();
  void Play_Click_Confirm();
  void Play_Click_BackCancel();
  void Play_Click_Error();
  void Play_PopupShow();

  // Starts the game music from silence, unless it already plays.
  void PlayMusic_InGame();
  void StopMusic_InGame(float FadeDuration);
  // Ducks the game music to 0.3 over 0.5 s.
  void DecreaseVolumeMusic_InGame();
  // After `Delay` seconds, brings the game music back to 1 over 0.5 s.
  void IncreaseVolumeMusic_InGame(float Delay);
  // Starts the menu music, unless it already plays, and brings it to 1 over 0.1 s.
  void PlayMusic_Menu();
  void StopMusic_Menu();

  // Moves the mixer to the snapshot of that value over 0.5 s.
  void ChangeReverb(ReverbType _ReverbType);

 private:
  // A volume change on scaled game time, from the volume the source has when it begins.
  sd::Tween FadeVolume(const sd::Ref<sd::AudioSource>& source, float volume, float duration);
  void FadeOutAndStop(const sd::Ref<sd::AudioSource>& source, float duration);
};
