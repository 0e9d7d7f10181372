/*
 * Runs the festival panels from two counts kept in the core context: the wins, and the wins
 * already shown, which the code calls the previous progress. Opening a panel starts `Reveal`,
 * which moves the bar and raises the shown count to the wins. Arriving on the menu can open the
 * panel, and for festivals with their own music it also moves the shown count. Each view hears
 * about whichever festival runs, so handlers check `IsOwn` before they act.
 */
#include "meta/quests/festivals/mini_festival_views.h"

#include <algorithm>

#include "base/enum_names.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"

namespace dicehaven {
namespace {

// The bar is full at 9 wins; the tenth reaches the last prize.
constexpr float kFullBar = 9;
constexpr int kLastPrize = 10;
constexpr float kBarSeconds = 1;
constexpr float kMusicFade = 0.3f;
// Longer than the fade of 0.3 seconds, so the clip is changed only once the music is silent.
constexpr float kMusicPause = 0.5f;

constexpr const char* ShownKeyOf(MiniFestival festival) {
  switch (festival) {
    case MiniFestival::Nowruz: return "ShownNowRuzPanel";
    case MiniFestival::Valentine: return "ShownValentinePanel";
    case MiniFestival::ChineseNewYear: return "ShownChineseNewYearPanel";
    case MiniFestival::None:
    case MiniFestival::Weekly: return "";
  }
  return "";
}

// Nowruz dips the music for a sound of its own as the bar moves; the others change the music while the panel is open.
constexpr bool HasOwnMusic(MiniFestival festival) { return festival != MiniFestival::Nowruz; }

// Nowruz has no clip here; its panel never exposes the handlers that lead to this call.
const AudioClip& PanelMusic(MiniFestival festival) {
  return festival == MiniFestival::Valentine ? Clips::ValentinePanel : Clips::ChineseNewYearPanel;
}

bool HasWaitingPrize() {
  return Core()
             .GetGroup(CoreMatcher::AllOf(CoreMatcher::MiniFestivalPrize, CoreMatcher::RewardAvailable)
                           .NoneOf(CoreMatcher::RewardClaimed))
             .Count() > 0;
}

}  // namespace

template <class Self, MiniFestival Own>
void MiniFestivalEventViewOf<Self, Own>::Create() {
  this->Expose("StartOnFestivalView", &MiniFestivalEventViewOf::StartOnFestivalView);
  if constexpr (HasOwnMusic(Own)) {
    // The handlers' names are built from the enum's, such as "OnEnterValentinePopUp", so renaming
    // a festival renames them too.
    const std::string festival(EnumName(Own));
    this->Expose("OnEnter" + festival + "PopUp", [this] { ChangeMusic(true); });
    this->Expose("OnExit" + festival + "PopUp", [this] { ChangeMusic(false); });
  }
}

template <class Self, MiniFestival Own>
void MiniFestivalEventViewOf<Self, Own>::Start() {
  Core().Listen(*this);
  MenuIcon.SetActive(false);
  Pointer.SetActive(false);
  YouHavePrizeNotification.SetActive(false);
  ProgressBar.SetFill(0);
}

template <class Self, MiniFestival Own>
void MiniFestivalEventViewOf<Self, Own>::OnAnyMiniFestivalEvent(CoreEntity&, MiniFestival value) {
  // Kept for a foreign festival too, so that `IsOwn` turns false and the icon goes when another
  // one starts.
  Type = value;
  MenuIcon.SetActive(IsOwn());
}

template <class Self, MiniFestival Own>
void MiniFestivalEventViewOf<Self, Own>::FillBar(int progress, float seconds) const {
  // 3 wins fill a third of the bar; 12 would give 1.33 and are held at 1.
  ProgressBar.FillTo(std::clamp(static_cast<float>(progress) / kFullBar, 0.f, 1.f), seconds);
}

// Nowruz moves the bar only at the first count of a run: later wins wait for the panel's reveal, but from the last
// prize on they are shown at once.
template <class Self, MiniFestival Own>
void MiniFestivalEventViewOf<Self, Own>::OnAnyMiniFestivalEventProgress(CoreEntity&, int value) {
  if constexpr (Own == MiniFestival::Nowruz) {
    if (!IsOwn()) return;
    CoreContext& core = Core();
    if (value >= kLastPrize) return core.ReplaceMiniFestivalEventPreviousProgress(value);
    if (core.hasMiniFestivalEventPreviousProgress()) return;
    FillBar(value, kBarSeconds);
    core.ReplaceMiniFestivalEventPreviousProgress(value);
  }
}

template <class Self, MiniFestival Own>
void MiniFestivalEventViewOf<Self, Own>::OnAnyMiniFestivalEventPreviousProgress(CoreEntity&, int value) {
  // For these two the bar follows the shown count, whoever writes it; Nowruz moves its bar where
  // it handles the wins and in `Reveal`.
  if constexpr (Own != MiniFestival::Nowruz) {
    if (IsOwn()) FillBar(value, kBarSeconds);
  }
}

template <class Self, MiniFestival Own>
void MiniFestivalEventViewOf<Self, Own>::StartOnFestivalView() {
  const CoreContext& core = Core();
  if (!IsOwn() || !core.hasMiniFestivalEventProgress()) return;
  if (Own == MiniFestival::Nowruz && !core.hasMiniFestivalEventPreviousProgress()) return;
  // The count is passed by value, so the routine shows the wins as they stood when the panel
  // opened.
  this->StartRoutine(Reveal(core.miniFestivalEventProgress().value));
}

template <class Self, MiniFestival Own>
Routine MiniFestivalEventViewOf<Self, Own>::Reveal(int progress) {
  if constexpr (Own == MiniFestival::Nowruz) {
    // The music sinks to a quarter over one second, the panel's sound starts halfway through, and
    // the bar moves at the end of that second. Three seconds later the music starts to rise to the
    // volume read here, which must therefore be read before the first fade.
    AudioSource& music = AudioService::instance->musicAS1;
    const float volume = music.Volume();
    music.FadeTo(volume / 4, 1);
    co_await Seconds(0.5f);
    AudioService::instance->PlaySound(Clips::NowruzPanel);
    co_await Seconds(0.5f);
    FillBar(progress, kBarSeconds);
    Core().ReplaceMiniFestivalEventPreviousProgress(progress);
    co_await Seconds(3);
    music.FadeTo(volume, 1);
  } else {
    co_await Seconds(1);
    FillBar(progress, kBarSeconds);
    Core().ReplaceMiniFestivalEventPreviousProgress(progress);
  }
}

// The first arrival of a run, at start, is only noted; at a later one the panel opens by itself, once a festival on
// this device. Valentine and the Chinese New Year wait for a prize to claim.
template <class Self, MiniFestival Own>
void MiniFestivalEventViewOf<Self, Own>::OnAnyOnMainMenu(CoreEntity&) {
  if (!IsOwn()) return;
  if (firstTimeOnMenu) {
    firstTimeOnMenu = false;
    return;
  }
  constexpr const char* key = ShownKeyOf(Own);
  if (Prefs::HasKey(key)) {
    Pointer.SetActive(false);
  } else if (!HasOwnMusic(Own) || HasWaitingPrize()) {
    MiniFestivalPopup.Show();
    Pointer.SetActive(true);
    Prefs::SetString(key, "1");
  }
  if constexpr (HasOwnMusic(Own)) ClickOnBackToMenu();
}

// The wins of the match are shown as the panel opens, up to the last prize's; past it they no longer open it.
template <class Self, MiniFestival Own>
void MiniFestivalEventViewOf<Self, Own>::ClickOnBackToMenu() {
  CoreContext& core = Core();
  if (!core.hasMiniFestivalEvent() || core.miniFestivalEvent().value != Own || !core.hasMiniFestivalEventProgress() ||
      !core.hasMiniFestivalEventPreviousProgress()) {
    return;
  }
  const int progress = core.miniFestivalEventProgress().value;
  // With 4 wins shown and 6 won, the panel opens and the shown count becomes 6; with 6 shown,
  // nothing happens.
  if (core.miniFestivalEventPreviousProgress().value >= progress) return;
  if (progress <= kLastPrize) MiniFestivalPopup.Show();
  // From 10 wins on, the shown count is set to 9, which fills the bar but stays short of the last
  // prize until `Reveal` writes the full count.
  core.ReplaceMiniFestivalEventPreviousProgress(progress >= kLastPrize ? kLastPrize - 1 : progress);
}

template <class Self, MiniFestival Own>
void MiniFestivalEventViewOf<Self, Own>::ChangeMusic(bool to_panel) {
  if (!Core().isSettingMusic()) return;
  const AudioSource& music = AudioService::instance->musicAS1;
  // Must be read before the switch starts, as it is the clip that closing the panel brings back.
  if (to_panel) clipBeforeMusicChange = music.Clip();
  this->StartRoutine(SwitchMusic(to_panel ? PanelMusic(Own) : clipBeforeMusicChange));
}

// `clip` is taken by value because the routine uses it after a wait, when the caller's statement
// is long over.
template <class Self, MiniFestival Own>
Routine MiniFestivalEventViewOf<Self, Own>::SwitchMusic(AudioClip clip) {
  AudioSource& music = AudioService::instance->musicAS1;
  const float volume = music.Volume();
  music.FadeTo(0, kMusicFade);
  co_await Seconds(kMusicPause);
  music.SetClip(clip);
  music.Play();
  music.FadeTo(volume, kMusicFade);
}

// The members are defined in this source file, so each festival's view must be instantiated here,
// below the definitions, for other files to link against them.
template class MiniFestivalEventViewOf<MiniFestivalEventView_Nowruz, MiniFestival::Nowruz>;
template class MiniFestivalEventViewOf<MiniFestivalEventView_Valentine, MiniFestival::Valentine>;
template class MiniFestivalEventViewOf<MiniFestivalEventView_ChineseNewYear, MiniFestival::ChineseNewYear>;

REGISTER_VIEW(MiniFestivalEventView_Nowruz);
REGISTER_VIEW(MiniFestivalEventView_Valentine);
REGISTER_VIEW(MiniFestivalEventView_ChineseNewYear);

void ShowUnclaimedMiniFestivalPrize(MiniFestival festival, bool waiting) {
  // The three views are separate types with no common base that offers `ShowUnclaimedPrize`, so
  // the running festival is matched to its view by hand.
  switch (festival) {
    case MiniFestival::Nowruz:
      if (auto* view = MiniFestivalEventView_Nowruz::instance) view->ShowUnclaimedPrize(waiting);
      return;
    case MiniFestival::Valentine:
      if (auto* view = MiniFestivalEventView_Valentine::instance) view->ShowUnclaimedPrize(waiting);
      return;
    case MiniFestival::ChineseNewYear:
      if (auto* view = MiniFestivalEventView_ChineseNewYear::instance) view->ShowUnclaimedPrize(waiting);
      return;
    case MiniFestival::None:
    case MiniFestival::Weekly: return;
  }
}

}  // namespace dicehaven
