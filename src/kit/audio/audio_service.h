#pragma once

#include <array>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "kit/audio/clips.h"

namespace dicehaven {

// All sound and music. Effects obey the sound setting and are dropped when every source is busy; the music follows
// the menu, the shop, the match and the festival.
class AudioService final : public Service<AudioService>,
                           public IAnyOnMainMenuListener,
                           public IAnyOnMainMenuRemovedListener {
 public:
  void PlaySound(const AudioClip& clip, float volume = 1) { PlaySoundSkipped(clip, 0, volume); }
  void PlaySoundSkipped(const AudioClip& clip, float skip_seconds, float volume = 1);
  void PlayRandomSoundFromList(const Clips::List& clips, float volume = 1);
  void PlayeSoundAfterDelay(const AudioClip& clip, float delay);
  // Runs `action` `add_to` seconds after the clip's end, whether it was heard or not.
  void PlaySoundAndDoActionAtTheEnd(const AudioClip& clip, Callback action, float add_to = 0);
  void PlayAchSound() { PlaySound(Clips::AchSound); }
  void PlayCreditSound() { PlaySound(Clips::CreditsAppear); }
  void PlayToggleSound(bool is_on) { PlaySound(is_on ? Clips::Toggle_On : Clips::Toggle_Off); }
  // For the caller to start.
  Routine PlayClapSounds();
  void PlayLoopSound(float duration, const AudioClip& clip, float start_delay, float volume, bool does_fade);
  void MuteSfxSound(bool enable) { AudioSource::SetMasterVolume(enable ? 0 : 1); }

  void PlayTheRightMesic();
  void FadeMusicAndChangeTrack(float fade_time, const AudioClip& clip, float volume, bool change_to_last_volume,
                               bool change_to_last_clip);

  std::array<AudioSource, 16> SfxAudioSources;
  // The main track, the ambience that goes with it, and the matchmaking track. Matchmaking and festivals fade them.
  AudioSource musicAS1, musicAS2, musicAS3;
  const float defaultMusic1Volume = Field("menuMusicVolume");

 private:
  struct Track {
    AudioClip clip;
    float volume;
    // Half of it to fade the old track out, half to fade this one in.
    float switch_seconds;
  };

  void Start() override;
  void OnAnyOnMainMenu(CoreEntity&) override { PlayTheRightMesic(); }
  void OnAnyOnMainMenuRemoved(CoreEntity&) override;

  std::pair<Track, Track> MenuTracks() const;
  std::pair<Track, Track> MatchTracks() const;
  void FadeMusicAndSwitchClip(AudioSource& source, const Track& track);
  Routine Loop(float duration, AudioClip clip, float start_delay, float volume, bool does_fade);
  Routine BackgroundNoises();

  const float sfx_volume_ = Field("effectsVolume");
  const float christmas_volume_ = Field("christmasMusicVolume");
  const float shop_volume_ = Field("shopMusicVolume");
  const float match_volume_ = Field("matchMusicVolume");
  const float match_ambience_volume_ = Field("matchAmbienceVolume");
  const float season_volume_ = Field("seasonVolume");
  const float spring_volume_ = Field("springMusicVolume");

  AudioSource loop_source_;
  AudioClip last_music_clip_;
  float last_music_volume_ = 1;
};

}  // namespace dicehaven
