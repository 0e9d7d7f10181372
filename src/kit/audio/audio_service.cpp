/*
 * Sends every one-shot effect through PlaySoundSkipped, which borrows an idle source from a shared
 * pool, and every festival, menu or match track through FadeMusicAndSwitchClip. Changes of the
 * main menu flag arrive from Core and end in PlayTheRightMesic, which picks a main track and an
 * ambience for musicAS1 and musicAS2. Start has to run first, since it makes the music sources
 * loop and begins the listening. Delayed effects, loops and background noises run as timers or
 * routines, and they read the settings when they sound, not when they are asked for.
 */
#include "kit/audio/audio_service.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/navigation.h"

namespace dicehaven {
namespace {

constexpr float kButtonClickVolume = 0.5f;
constexpr float kBackgroundNoiseVolume = 0.05f;

// Empty means no festival at all, which MenuTracks tells apart from a festival whose mode has no
// case of its own.
std::optional<FestivalMode> RunningFestival() {
  return Core().hasCurrentFestival() ? std::optional(Core().currentFestival().Mode) : std::nullopt;
}

// Which branch of the music's choice was taken.
void LogChoiceOfMusic(bool on_menu) {
  const auto festival = RunningFestival();
  const auto trace = [](std::string_view step) { Log::Info("PlayTheRightMesic {}", step); };
  if (on_menu) {
    trace("1");
    trace(festival ? "2" : "2.1");
    // An empty optional never equals a value, so no check is needed first. Spring on the menu logs
    // 1, 2 and 3.4.1.
    if (festival == FestivalMode::Spring) trace("3.4.1");
    return;
  }
  if (!festival) return trace("4");
  trace("3");
  switch (*festival) {
    case FestivalMode::Christmas: return trace("3.1");
    case FestivalMode::Summer: return trace("3.2");
    case FestivalMode::Fall: return trace("3.4");
    case FestivalMode::Spring: return trace("3.4.1");
    default: return trace("3.3");
  }
}

bool IsInShop() {
  return Core().isOnMainMenu() && Core().hasWhatIsPlayerDoing() &&
         Core().whatIsPlayerDoing().BrowsingPage == GamePagesToBrows::Shop;
}

}  // namespace

void AudioService::Start() {
  for (AudioSource* music : {&musicAS1, &musicAS2, &musicAS3}) {
    music->SetLooping(true);
    music->SetVolume(0);
  }
  // Also seeds last_music_clip_, so that a first FadeMusicAndChangeTrack asking for the last clip
  // has one to return to.
  musicAS1.SetClip(last_music_clip_ = Clips::MenuMusic);
  musicAS3.SetClip(Clips::MatchMakingMusic);
  Core().Listen(*this);
  Navigation::OnButtonTap(WhileAlive([this] { PlaySound(Clips::Click, kButtonClickVolume); }));
  StartRoutine(BackgroundNoises());
}

void AudioService::PlaySoundSkipped(const AudioClip& clip, float skip_seconds, float volume) {
  if (!Core().isSettingSound()) return;
  // Finds the first source whose IsPlaying is false. With 16 sources busy, a seventeenth effect is
  // dropped rather than cutting another short.
  const auto idle = std::ranges::find(SfxAudioSources, false, &AudioSource::IsPlaying);
  if (idle == SfxAudioSources.end()) return;
  idle->SetClip(clip);
  // Set on each use, because the source still has the volume of its previous effect. With
  // sfx_volume_ at 0.8, a button click at 0.5 sounds at 0.4.
  idle->SetVolume(sfx_volume_ * volume);
  idle->Play(skip_seconds);
}

void AudioService::PlayRandomSoundFromList(const Clips::List& clips, float volume) {
  PlaySound(Random().Pick(clips), volume);
}

void AudioService::PlayeSoundAfterDelay(const AudioClip& clip, float delay) {
  // The clip is captured by value, since the caller's reference may be gone when the delay ends.
  After(delay, [this, clip] { PlaySound(clip); });
}

void AudioService::PlaySoundAndDoActionAtTheEnd(const AudioClip& clip, Callback action, float add_to) {
  PlaySound(clip);
  // Timed by the clip's length, not by a source, so the action runs even with sound off. A 1.2
  // second clip with `add_to` at -0.2 runs it after 1 second.
  After(clip.Length() + add_to, std::move(action));
}

Routine AudioService::PlayClapSounds() {
  for (int clap = 0; clap < 5; ++clap) {
    PlayRandomSoundFromList(Clips::BartenderClap);
    co_await Seconds(0.2f);
  }
}

void AudioService::PlayLoopSound(float duration, const AudioClip& clip, float start_delay, float volume,
                                 bool does_fade) {
  StartRoutine(Loop(duration, clip, start_delay, volume, does_fade));
}

// Takes the clip by value because the routine outlives the call that started it; a reference could
// dangle after the first wait.
Routine AudioService::Loop(float duration, AudioClip clip, float start_delay, float volume, bool does_fade) {
  co_await Seconds(start_delay);
  if (!Core().isSettingSound()) co_return;
  loop_source_.SetClip(clip);
  loop_source_.SetLooping(true);
  loop_source_.SetVolume(sfx_volume_ * volume);
  loop_source_.Play();
  co_await Seconds(duration);
  // Awaited before Stop, which would otherwise cut the fade off. It adds 0.2 seconds to
  // `duration`.
  if (does_fade) co_await loop_source_.FadeTo(0, 0.2f);
  loop_source_.Stop();
}

// Other tables of the tea house, faintly.
Routine AudioService::BackgroundNoises() {
  // Single clips are wrapped in lists of one, so that a kind is picked first and a clip second.
  // Three dice rolls therefore make dice no more frequent than the door.
  const Clips::List noises[] = {Clips::DiceRoll, Clips::CheckerMove, Clips::List(1, Clips::Door),
                                Clips::List(1, Clips::CreditLoss)};
  // Looked up now, so that a menu left alone reads no file when one sounds.
  for (const Clips::List& clips : noises) std::ranges::for_each(clips, &AudioClip::Length);
  for (;;) {
    co_await Seconds(static_cast<float>(Random().Range(5, 20)));
    // Needs both settings: music is checked here, and sound in PlaySoundSkipped.
    if (Core().isSettingMusic()) PlayRandomSoundFromList(Random().Pick(noises), kBackgroundNoiseVolume);
  }
}

void AudioService::OnAnyOnMainMenuRemoved(CoreEntity&) {
  musicAS3.SetVolume(0);
  PlayTheRightMesic();
}

void AudioService::PlayTheRightMesic() {
  if (!Core().isSettingMusic()) {
    for (AudioSource* music : {&musicAS1, &musicAS2, &musicAS3}) music->SetVolume(0);
  } else if (IsInShop()) {
    FadeMusicAndSwitchClip(musicAS1, {Clips::ShopMusic, shop_volume_, 0.5f});
    musicAS2.FadeTo(0, 0.3f);
  } else {
    LogChoiceOfMusic(Core().isOnMainMenu());
    const auto [music, ambience] = Core().isOnMainMenu() ? MenuTracks() : MatchTracks();
    FadeMusicAndSwitchClip(musicAS1, music);
    FadeMusicAndSwitchClip(musicAS2, ambience);
  }
}

auto AudioService::MenuTracks() const -> std::pair<Track, Track> {
  const Track fire{Clips::Christmas_Fire_loop, season_volume_, 0.35f};
  const Track crickets{Clips::Summer_loop, season_volume_, 0.35f};
  const auto festival = RunningFestival();
  // No festival and an unlisted mode both reach the default; only the switch time there differs,
  // 0.5 against 0.75 seconds.
  switch (festival.value_or(FestivalMode::None)) {
    case FestivalMode::Christmas: return {{Clips::Festival_Christmas_Music, christmas_volume_, 0.75f}, fire};
    case FestivalMode::Summer: return {{Clips::Festival_Summer_Music, season_volume_, 0.75f}, crickets};
    case FestivalMode::Fall:
      return {{Clips::Festival_Fall_Music, season_volume_, 0.75f}, {Clips::Fall_Loop, season_volume_, 0.2f}};
    case FestivalMode::Spring: return {{Clips::Spring_Music, spring_volume_, 0.75f}, crickets};
    default: return {{Clips::MenuMusic, defaultMusic1Volume, festival ? 0.75f : 0.5f}, fire};
  }
}

auto AudioService::MatchTracks() const -> std::pair<Track, Track> {
  switch (RunningFestival().value_or(FestivalMode::None)) {
    case FestivalMode::Christmas:
    case FestivalMode::Fall:
      return {{Clips::Christmas_Ingame_Music, christmas_volume_, 0.5f},
              {Clips::Christmas_Fire_loop, season_volume_, 0.5f}};
    case FestivalMode::Summer:
      return {{Clips::Summer_Ingame_Music, season_volume_, 0.5f}, {Clips::Summer_loop, season_volume_, 0.5f}};
    default:
      return {{Clips::GameMusic, match_volume_, 0.5f}, {Clips::GameMusic_DicehavenLoop, match_ambience_volume_, 0.5f}};
  }
}

// The track is copied into the callback because the caller's pair is gone by then, while the
// source is a member and is held by reference. A switch of 0.5 seconds fades out for 0.25 and in
// for 0.25.
void AudioService::FadeMusicAndSwitchClip(AudioSource& source, const Track& track) {
  source.FadeTo(0, track.switch_seconds / 2).OnComplete([&source, track] {
    // Started while it is silent: a track that began only after its fade-in would begin with a jolt.
    source.SetClip(track.clip);
    source.Play();
    source.FadeTo(track.volume, track.switch_seconds / 2);
  });
}

void AudioService::FadeMusicAndChangeTrack(float fade_time, const AudioClip& clip, float volume,
                                           bool change_to_last_volume, bool change_to_last_clip) {
  if (musicAS1.Clip() == clip || !Core().isSettingMusic()) return;
  // `fade_time` is one half of the switch, hence the doubling: 0.3 gives 0.3 out and 0.3 in. The
  // remembered clip and volume must be read here, before the lines below overwrite them.
  FadeMusicAndSwitchClip(musicAS1, {change_to_last_clip ? last_music_clip_ : clip,
                                    change_to_last_volume ? last_music_volume_ : volume, 2 * fade_time});
  last_music_clip_ = clip;
  last_music_volume_ = volume;
}

REGISTER_VIEW(AudioService);

// The click and the squeeze of a `silent` button that is no part of the navigation.
class NonePanelflowButtonClickSound final : public View {
  void Start() override {
    // The resting scale is taken once, at the start, so quick clicks in the middle of a squeeze
    // cannot make the button shrink for good. A scale of 1 dips to 0.94 and returns.
    node().As<Button>().OnClick([this, rest = node().Scale()] {
      if (!dont_play_sound_) AudioService::instance->PlaySound(Clips::Click, 0.55f);
      Sequence().Append(node().ScaleTo(rest - 0.06f, 0.1f)).Append(node().ScaleTo(rest, 0.1f));
    });
  }

  bool dont_play_sound_ = Field("dontPlaySound");
};
REGISTER_VIEW(NonePanelflowButtonClickSound);

}  // namespace dicehaven
