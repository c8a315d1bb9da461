/*
 * One manager outlives scene changes and holds the sources and mixer snapshots that other code
 * plays through it. Clicks go straight to their source, while music goes through FadeVolume, which
 * tweens a source's volume from where it stands. Starting a track is play then fade in; stopping
 * is fade out, then stop when the tween completes. Reverb changes blend between two snapshots.
 */
#include "game/Scripts/Managers/AudioManager.h"

#include "engine/core/Engine.h"

void AudioManager::Reflect(sd::TypeBuilder<AudioManager>& t) {
  t.field("MusicInGame", &AudioManager::MusicInGame)
      .field("MusicMenu", &AudioManager::MusicMenu)
      .field("Menu_Cave", &AudioManager::Menu_Cave)
      .field("Click_Select", &AudioManager::Click_Select)
      .field("Click_Confirm", &AudioManager::Click_Confirm)
      .field("Click_BackCancel", &AudioManager::Click_BackCancel)
      .field("PopupShow", &AudioManager::PopupShow)
      .field("Coins1", &AudioManager::Coins1)
      .field("Buy", &AudioManager::Buy)
      .field("Win", &AudioManager::Win)
      .field("Defeat", &AudioManager::Defeat)
      .field("GetReadyFight", &AudioManager::GetReadyFight)
      .field("Click_Error", &AudioManager::Click_Error)
      .field("AudioMixerSnapshot_LowReverb", &AudioManager::AudioMixerSnapshot_LowReverb)
      .field("AudioMixerSnapshot_HighReverb", &AudioManager::AudioMixerSnapshot_HighReverb)
      .op("Play_Click_Select", &AudioManager::Play_Click_Select)
      .op("Play_Click_Confirm", &AudioManager::Play_Click_Confirm)
      .op("Play_Click_BackCancel", &AudioManager::Play_Click_BackCancel)
      .op("Play_Click_Error", &AudioManager::Play_Click_Error)
      .op("Play_PopupShow", &AudioManager::Play_PopupShow)
      .op("PlayMusic_InGame", &AudioManager::PlayMusic_InGame)
      .op("StopMusic_InGame", &AudioManager::StopMusic_InGame)
      .op("DecreaseVolumeMusic_InGame", &AudioManager::DecreaseVolumeMusic_InGame)
      .op("IncreaseVolumeMusic_InGame", &AudioManager::IncreaseVolumeMusic_InGame)
      .op("PlayMusic_Menu", &AudioManager::PlayMusic_Menu)
      .op("StopMusic_Menu", &AudioManager::StopMusic_Menu)
      .op("ChangeReverb", &AudioManager::ChangeReverb);
}

void AudioManager::Awake() {
  if (!instance.alive()) {
    instance = sd::Ref<AudioManager>(this, life());
    sd::DontDestroyOnLoad(gameObject());
  } else {
    // A copy arriving with a later scene removes its whole object, so the first manager and its
    // music carry on.
    sd::Destroy(gameObject());
  }
}

// The click and popup sounds have no isPlaying test, so each call plays again even while the last
// one still sounds.
void AudioManager::Play_Click_Select() { Click_Select->Play(); }
void AudioManager::Play_Click_Confirm() { Click_Confirm->Play(); }
void AudioManager::Play_Click_BackCancel() { Click_BackCancel->Play(); }
void AudioManager::Play_Click_Error() { Click_Error->Play(); }
void AudioManager::Play_PopupShow() { PopupShow->Play(); }

// Returns the tween so that callers can add a delay or a completion step. It is bound to the
// source's life and linked to this manager, so it ends with whichever goes first and the raw
// pointer stays valid while it runs.
sd::Tween AudioManager::FadeVolume(const sd::Ref<sd::AudioSource>& source, float volume, float duration) {
  sd::AudioSource* s = source.get();
  return sd::TweenFloat(s->life(), [s] { return s->volume(); }, [s](float v) { s->setVolume(v); }, volume, duration)
      .SetLink(*this);
}

void AudioManager::FadeOutAndStop(const sd::Ref<sd::AudioSource>& source, float duration) {
  sd::AudioSource* s = source.get();
  // Stop waits for the fade to complete, when the volume is 0, so the track is not cut off
  // audibly. It also leaves the volume at 0 for the next start.
  FadeVolume(source, 0, duration).OnComplete([s] { s->Stop(); });
}

void AudioManager::PlayMusic_InGame() {
  // A track already playing is left alone, even at the volume of 0.3 that
  // DecreaseVolumeMusic_InGame sets.
  if (MusicInGame->isPlaying()) return;
  // Needed for a fade from silence: a source left at another volume, such as the one set in the
  // scene, would begin at that level.
  MusicInGame->setVolume(0);
  MusicInGame->Play();
  FadeVolume(MusicInGame, 1, 0.1f);
}

void AudioManager::StopMusic_InGame(float FadeDuration) { FadeOutAndStop(MusicInGame, FadeDuration); }

// Lowers the track without stopping it; IncreaseVolumeMusic_InGame brings it back.
void AudioManager::DecreaseVolumeMusic_InGame() { FadeVolume(MusicInGame, 0.3f, 0.5f); }

// Rises to full volume, not to an earlier one. Delay comes before the 0.5 s fade, so a Delay of 2
// reaches full volume after 2.5 s.
void AudioManager::IncreaseVolumeMusic_InGame(float Delay) { FadeVolume(MusicInGame, 1, 0.5f).SetDelay(Delay); }

void AudioManager::PlayMusic_Menu() {
  if (MusicMenu->isPlaying()) return;
  // No reset to 0 first: after a stop the volume is already 0; the first start keeps the scene's.
  MusicMenu->Play();
  // After a stop this rises from 0 to 1; if the scene's volume is already 1, the first start has
  // no audible fade.
  FadeVolume(MusicMenu, 1, 0.1f);
}

// The length is fixed at 1 s here, while StopMusic_InGame takes it from the caller.
void AudioManager::StopMusic_Menu() { FadeOutAndStop(MusicMenu, 1); }

// Each case returns, so only a value outside the two named ones, such as a number cast to the
// enum, reaches the throw. A new reverb type needs its own case here.
void AudioManager::ChangeReverb(ReverbType _ReverbType) {
  switch (_ReverbType) {
    case ReverbType::Low:
      AudioMixerSnapshot_LowReverb->TransitionTo(0.5f);
      return;
    case ReverbType::High:
      AudioMixerSnapshot_HighReverb->TransitionTo(0.5f);
      return;
  }
  throw sd::ArgumentOutOfRangeError("_ReverbType", static_cast<long long>(_ReverbType));
}

SD_REGISTER_COMPONENT(AudioManager)
