// The battle pass's season over the rest of the game: its theme, its introductions, the quests' pop-up and toast, and
// the festival's jingles.

#include <fmt/format.h>

#include <algorithm>

#include "app/game_controller.h"
#include "app/settings.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/number_text.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/windows/over_screen.h"
#include "match/flow/board_data.h"
#include "match/flow/table_list.h"
#include "meta/quests/battle_pass/battle_pass_record.h"
#include "meta/quests/battle_pass/battle_pass_texts.h"
#include "meta/quests/battle_pass/battle_pass_view.h"
#include "meta/quests/pass_quests/pass_quest_catalogue.h"

namespace dicehaven {
namespace {

// The pass shows its button, and perhaps the introduction, this long after it is made.
constexpr float kSecondsToActivate = 4;
constexpr float kSecondsAfterMenu = 3;
constexpr char kArrivalsKey[] = "HasSeenBattlePassIntro";
constexpr float kJingleVolume = 0.5f;
constexpr float kToastOpening = 0.3f;
constexpr float kToastStays = 2;
constexpr float kToastFading = 2;

// Not over the first steps of a new player. A start straight at the menu, as the tests and the tours make, counts the
// introductions among the pop-ups already seen.
bool IntroductionsHeldBack() { return Core().hasFirstTime() || Settings::Current().skip_intro; }

bool IsSeason(FestivalMode mode) {
  return mode == FestivalMode::Christmas || mode == FestivalMode::Summer || mode == FestivalMode::Fall ||
         mode == FestivalMode::Spring;
}

// Christmas keeps the key of the winter it always had.
std::string IntroductionKey(FestivalMode season) {
  return fmt::format("BpIntroduction_{}_{}", season == FestivalMode::Christmas ? "Winter" : EnumName(season),
                     QnDateTime::Now().Year);
}

void SetIntroductionKey(FestivalMode season, bool on) {
  if (on) return Prefs::SetInt(IntroductionKey(season), 1);
  Prefs::DeleteKey(IntroductionKey(season));
}

std::optional<FestivalMode> CurrentFestival() {
  const CoreContext& core = Core();
  if (!core.hasCurrentFestival()) return std::nullopt;
  return core.currentFestival().Mode;
}

const LocalizedText* HeaderOf(FestivalMode mode) {
  switch (mode) {
    case FestivalMode::None:
    case FestivalMode::Summer: return &battle_pass_texts::kSummerFestival;
    case FestivalMode::Christmas: return &battle_pass_texts::kChristmasFestival;
    case FestivalMode::Fall: return &battle_pass_texts::kFallFestival;
    case FestivalMode::Spring: return &battle_pass_texts::kSpringFestival;
    default: return nullptr;
  }
}

}  // namespace

FestivalTheme BattlePassView::ThemeOf(std::string_view season) const {
  const auto found = std::ranges::find_if(
      theme_sprites_, [season](const SceneValue& pictures) { return pictures["season"].As<std::string>() == season; });
  if (found == theme_sprites_.end()) {
    Log::Warning("The battle pass's scene has no pictures of the season {}", season);
    return {};
  }
  const SceneValue& pictures = *found;
  return {
      .MaiMenu = pictures["MaiMenu"].As<Sprite>(),
      .MatchMaking = pictures["MatchMaking"].As<Sprite>(),
      .Ingame = pictures["Ingame"].As<Sprite>(),
      .Festival_BoardLeft = pictures["Festival_BoardLeft"].As<Sprite>(),
      .Festival_BoardRight = pictures["Festival_BoardRight"].As<Sprite>(),
      .Festival_BoardDoor = pictures["Festival_BoardDoor"].As<Sprite>(),
      .Festival_BoardFull_Menu = pictures["Festival_BoardFull_Menu"].As<Sprite>(),
      .Festival_BoardFull_Ingame = pictures["Festival_BoardFull_Ingame"].As<Sprite>(),
  };
}

// A mini festival's mode takes off every season's dress, but leaves the pictures and the header as they were.
void BattlePassView::ApplyFestivalTheme(FestivalMode mode) {
  SetActive(None_Objects, mode == FestivalMode::None);
  SetActive(No_None_Objects, mode != FestivalMode::None);
  SetActive(Christmas_Objects, mode == FestivalMode::Christmas);
  SetActive(Summer_Objects, mode == FestivalMode::Summer);
  SetActive(Fall_Objects, mode == FestivalMode::Fall);
  SetActive(Spring_Objects, mode == FestivalMode::Spring);
  for (const Node& background : {BattlePassPage_Background_Christmas, BattlePassPage_Background_Summer,
                                 BattlePassPage_Background_Fall, BattlePassPage_Background_Spring}) {
    background.SetActive(false);
  }
  const LocalizedText* header = HeaderOf(mode);
  if (!header) return;
  if (mode != FestivalMode::None) AudioService::instance->PlayTheRightMesic();
  LanguageService::SetText(HeaderText, *header);
  const FestivalTheme theme = ThemeOf(mode == FestivalMode::None ? "Default" : EnumName(mode));
  MainMenuBackground.SetSprite(theme.MaiMenu);
  MatchMakingBackground.SetSprite(theme.MatchMaking);
  IngameBackground.SetSprite(theme.Ingame);
  switch (mode) {
    case FestivalMode::Christmas: BattlePassPage_Background_Christmas.SetActive(true); break;
    case FestivalMode::Summer: BattlePassPage_Background_Summer.SetActive(true); break;
    case FestivalMode::Fall: BattlePassPage_Background_Fall.SetActive(true); break;
    case FestivalMode::Spring: BattlePassPage_Background_Spring.SetActive(true); break;
    default: break;
  }
  if (BoardData* table = BoardDataConfigService::instance->FestivalTable()) {
    table->WearFestival({.board = theme.Festival_BoardFull_Ingame,
                         .left = theme.Festival_BoardLeft,
                         .right = theme.Festival_BoardRight,
                         .door = theme.Festival_BoardDoor,
                         .menu = theme.Festival_BoardFull_Menu},
                        mode != FestivalMode::None);
  }
}

// Activation: the menu's button, then the season's introduction for a player who has not turned it off.

void BattlePassView::OnAnyBpActivate(CoreEntity&) {
  GameController::instance->DoActionWithDelay(kSecondsToActivate, [this] { Activate(); });
}

void BattlePassView::Activate() {
  CoreContext& core = Core();
  if (!core.isBattlePass()) return;
  MenuButton.SetActive(true);
  const std::optional<FestivalMode> festival = CurrentFestival();
  if (IntroductionsHeldBack() || !festival || !IsSeason(*festival)) return;
  const CoreEntity& pass = *core.battlePassEntity();
  if (!pass.hasBattlePassType() || Prefs::HasKey(IntroductionKey(*festival))) return;
  switch (pass.battlePassType().Type) {
    case BattlePassType::Free: return ShowIntroduction(*festival);
    // A member of Plus sees each season's introduction once a year.
    case BattlePassType::Premium: SetIntroductionKey(*festival, true); return ShowIntroduction(*festival);
    case BattlePassType::None: return;
  }
}

Panel BattlePassView::IntroductionOf(FestivalMode mode) const {
  switch (mode) {
    case FestivalMode::Christmas: return IntroductionPopup_Christmas;
    case FestivalMode::Summer: return IntroductionPopup_Summer;
    case FestivalMode::Fall: return IntroductionPopup_Fall;
    case FestivalMode::Spring: return IntroductionPopup_Spring;
    default: return {};
  }
}

void BattlePassView::ShowIntroduction(FestivalMode mode) const { IntroductionOf(mode).Show(); }

void BattlePassView::OnDoNotShowThisPanelClicked_Winter(bool on) { SetIntroductionKey(FestivalMode::Christmas, on); }
void BattlePassView::OnDoNotShowThisPanelClicked_Summer(bool on) { SetIntroductionKey(FestivalMode::Summer, on); }
void BattlePassView::OnDoNotShowThisPanelClicked_Fall(bool on) { SetIntroductionKey(FestivalMode::Fall, on); }
void BattlePassView::OnDoNotShowThisPanelClicked_Spring(bool on) { SetIntroductionKey(FestivalMode::Spring, on); }

// At the menu: the quests when they have changed, and on the third arrival the introduction once more.

void BattlePassView::OnAnyOnMainMenu(CoreEntity&) {
  if (Core().isBattlePass()) StartRoutine(MainMenuArrival());
}

Routine BattlePassView::MainMenuArrival() {
  co_await Seconds(kSecondsAfterMenu);
  BattlePassService& service = *BattlePassService::instance;
  if (service.IsQuestStateChanged) {
    QuestsPopup.Show();
    service.IsQuestStateChanged = false;
  }
  if (!Prefs::HasKey(kArrivalsKey)) co_return Prefs::SetInt(kArrivalsKey, 1);
  const int arrivals = Prefs::GetInt(kArrivalsKey);
  if (arrivals == 2 && !IntroductionsHeldBack()) {
    if (const std::optional<FestivalMode> festival = CurrentFestival()) ShowIntroduction(*festival);
  }
  Prefs::SetInt(kArrivalsKey, arrivals + 1);
}

// The jingles.

void BattlePassView::OnIntroductionPageOpened() {
  if (Core().isBattlePass()) PlayJingle();
}

void BattlePassView::OnQuestPanelOpened() {
  PlayJingle();
  SetActive(NewQuestObjects, false);
}

// Summer's jingle plays over a hushed track, which comes back after it.
void BattlePassView::PlayJingle() {
  AudioService& audio = *AudioService::instance;
  switch (CurrentFestival().value_or(FestivalMode::None)) {
    case FestivalMode::Christmas: return audio.PlaySound(Clips::Christmas_Jingles, kJingleVolume);
    case FestivalMode::Fall: return audio.PlaySound(Clips::Fall_Jingles, kJingleVolume);
    case FestivalMode::Summer: {
      const float volume = audio.musicAS1.Volume();
      audio.musicAS1.FadeTo(0.05f, 0.2f).OnComplete([this, volume] {
        AudioService::instance->PlaySound(Clips::Summer_Jingles, kJingleVolume);
        After(Clips::Summer_Jingles.Length(), [volume] { AudioService::instance->musicAS1.FadeTo(volume, 0.7f); });
      });
      return;
    }
    default: return;
  }
}

// The toast of a quest's count.

void BattlePassView::OnAnyBpQuestProgressIncreasedForView(CoreEntity& report, int id, int current, int cap) {
  toast_.Stop();
  const float delay = report.hasShowViewWithDelay() ? report.showViewWithDelay().Delay : 0;
  toast_ = StartRoutine(ShowQuestToast(id, current, cap, delay));
}

Routine BattlePassView::ShowQuestToast(int id, int current, int cap, float delay) {
  co_await Seconds(delay);
  // In its turn over the screen, after what shows there and never over an open dialog, the match's chat among them;
  // and gone with its screen, or at once for a dialog that opens while it shows.
  OverScreenTurn turn(OverScreenAsk{});
  co_await TurnComes(turn);
  if (turn.Gone()) co_return;
  if (const BPQBluePrint* blueprint = FindPassQuestBluePrint(id)) {
    LanguageService::SetText(QuestDescriptionText_onlyForView, blueprint->Description);
  }
  LanguageService::SetAllLanguagesString(QuestProgressCount, Grouped(current) + "/" + Grouped(cap));
  QuestProgressText.KillTweens();
  QuestProgressText.SetActive(true);
  QuestProgressText.Set("xScale", 0.0);
  QuestProgressText.SetOpacity(1);
  const Tween opening = QuestProgressText.TweenTo("xScale", 1, kToastOpening).SetEase(Ease::InOutBack);
  co_await Until([&opening, &turn] { return !opening.IsRunning() || turn.Gone(); });
  co_await Stay(turn, kToastStays);
  const Tween fading = QuestProgressText.FadeTo(0, kToastFading);
  co_await Until([&fading, &turn] { return !fading.IsRunning() || turn.Gone(); });
  QuestProgressText.KillTweens();
  QuestProgressText.SetActive(false);
}

}  // namespace dicehaven
