/*
 * Turns changes of the running pass into what the player sees: level, ticket price, points bar
 * with flying stars, and the strip of reward panels. Changes arrive through the listener methods
 * once Start has registered the view, clicks through the names given out in Create. A purchase and
 * a test grant both end in increase-progress requests, which this view also hears and answers with
 * three routines side by side: stars, bar fill and counting text. Fixed delays alone keep these in
 * step, so a change to one timing touches the others. Code that resumes after a wait looks the
 * pass up again, since it may have ended.
 */
#include "meta/quests/battle_pass/battle_pass_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/enum_names.h"
#include "base/number_text.h"
#include "base/random.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/navigation/panelflow_service.h"
#include "kit/windows/global_pop_up.h"
#include "kit/windows/over_screen.h"
#include "meta/quests/battle_pass/battle_pass_feature.h"
#include "meta/quests/battle_pass/battle_pass_record.h"
#include "meta/quests/battle_pass/battle_pass_texts.h"
#include "meta/quests/battle_pass/bp_service_2025.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/markets_view.h"
#include "values/game_pages.h"

namespace dicehaven {
namespace {

constexpr float kBarSlide = 0.3f;
constexpr float kStarFadeIn = 0.3f;
constexpr float kStarFlight = 1;
constexpr float kStarPunch = 0.5f;
constexpr float kStarFadeOut = 0.3f;
constexpr float kSecondsBetweenStars = 0.05f;
// Falls just after the bar's own moves: a level-up has filled, paused and refilled by 1.3 + 0.3 +
// 0.4 + 0.3 = 2.3 s, a plain gain by 1.7 + 0.5 = 2.2 s.
constexpr float kSecondsBeforeCount = 2.3f;
constexpr float kPassPopUpSeconds = 4;
constexpr int kCountStep = 5;
// The shop's tab of Plus, where the premium track is had.
constexpr int kPlusTab = 1;
constexpr char kExpirationKeyPrefix[] = "BattlePassExpDate_";

// Both components are checked before either is read, so a pass still being filled in counts as not
// at its last level.
bool IsAtLastLevel(const CoreEntity& pass) {
  return pass.hasBpCapLevel() && pass.hasBpCurrentLevel() && pass.bpCapLevel().vlu == pass.bpCurrentLevel().vlu;
}

}  // namespace

// Level 49 gives 1, as the next level is 50. Level 50 gives 55 - 50 = 5 and level 52 gives 3. The
// cap is tested first, so nothing is left to buy there and the price comes to 0.
int BattlePassView::LevelsBoughtAt(int level) {
  const int next = level + 1;
  if (level >= kBattlePassCapLevel) return 0;
  if (next <= 50) return 1;
  if (next < 55) return 55 - level;
  if (next < 60) return 60 - level;
  if (next < 65) return 65 - level;
  return kBattlePassCapLevel - level;
}

void BattlePassView::Create() {
  // Each handler goes out under a string of its own, so renaming a method does not rename what
  // callers look up.
  Expose("OnBattlePassPanel", &BattlePassView::OnBattlePassPanel);
  Expose("SetRewardsScrollbar", &BattlePassView::SetRewardsScrollbar);
  Expose("SetLevelUpTicketPrice", &BattlePassView::SetLevelUpTicketPrice);
  Expose("OnLevelUpHandleClicked", &BattlePassView::OnLevelUpHandleClicked);
  Expose("OnBattlePassPremiumIconClicked", &BattlePassView::OnBattlePassPremiumIconClicked);
  Expose("OnBattlePassFreeIconClicked", &BattlePassView::OnBattlePassFreeIconClicked);
  Expose("Test_GetBattlePassXp", &BattlePassView::Test_GetBattlePassXp);
  Expose("OnIntroductionPageOpened", &BattlePassView::OnIntroductionPageOpened);
  Expose("OnQuestPanelOpened", &BattlePassView::OnQuestPanelOpened);
  Expose("OnDoNotShowThisPanelClicked_Winter", &BattlePassView::OnDoNotShowThisPanelClicked_Winter);
  Expose("OnDoNotShowThisPanelClicked_Summer", &BattlePassView::OnDoNotShowThisPanelClicked_Summer);
  Expose("OnDoNotShowThisPanelClicked_Fall", &BattlePassView::OnDoNotShowThisPanelClicked_Fall);
  Expose("OnDoNotShowThisPanelClicked_Spring", &BattlePassView::OnDoNotShowThisPanelClicked_Spring);
}

void BattlePassView::Start() {
  Core().Listen(*this);
  // Taken before any star has flown. The poses run parallel to ExperienceStars, and Stars puts
  // each star back by the same index.
  for (const Node& star : ExperienceStars) ExperienceStarsStartingPoses.push_back(star.Position());
  SetActive(ExperienceStars, false);
  SetActive(NewQuestObjects, false);
  MenuButton.SetActive(false);
  QuestProgressText.SetActive(false);
  GeneralProgressParent.SetPosition(GlobalBarOutTransform);
}

// The panels.

// A panel of two cards for every level that pays, premium above free; the cards take their places on their tracks
// as they are made. They are a sixth of the scene's heap and nothing shows them before the page opens, so they are
// made as it first opens: in that frame those up to the current level's and a page's width beyond it, the rest a few
// a frame after, while the page fades in.
void BattlePassView::MakeLevelPanelsInSight() {
  constexpr int kPanelsBeyondTheLevel = 6;
  // Counted in places on the strip, not in levels: above 50 one place stands for five levels.
  const int last_in_sight = RewardPanelOf(currentLevel) + kPanelsBeyondTheLevel;
  // Carries on from next_panel_level_, so opening the page again makes no panel twice, and a level
  // gained since then only extends the run.
  while (next_panel_level_ <= kBattlePassCapLevel && RewardPanelOf(next_panel_level_) <= last_in_sight) {
    MakeLevelPanel();
  }
  // The running check keeps a second opening from starting another routine while the first still
  // works through the rest.
  if (next_panel_level_ <= kBattlePassCapLevel && !making_panels_.IsRunning()) {
    making_panels_ = StartRoutine(MakeLevelPanels());
  }
}

Routine BattlePassView::MakeLevelPanels() {
  constexpr int kPanelsAFrame = 3;
  while (next_panel_level_ <= kBattlePassCapLevel) {
    // Waiting first keeps these panels out of the frame that already made those in sight.
    co_await NextFrame();
    for (int made = 0; made < kPanelsAFrame && next_panel_level_ <= kBattlePassCapLevel; ++made) MakeLevelPanel();
  }
}

void BattlePassView::MakeLevelPanel() {
  const int level = next_panel_level_;
  level_panel_.Instantiate(RewardsScrollbar.Container(), {{"level", level}});
  // Runs 1, 2, … 49, 50, 55, 60 and so on. Past the cap it stops both loops for good, so it also
  // serves as the sign that the strip is finished.
  next_panel_level_ += next_panel_level_ < 50 ? 1 : 5;
  // The mark of the level sits on its card as soon as that is made.
  const CoreEntity* pass = RunningBattlePass();
  // A level may have been announced before its card existed, so the mark is placed again here. At
  // level 52 the match comes with the panel of level 50.
  if (pass && pass->hasBpCurrentLevel() && MarkedRewardLevel(pass->bpCurrentLevel().vlu) == level) {
    progress_handle_->Place(pass->bpCurrentLevel().vlu);
  }
}

// Level, price and points.

void BattlePassView::OnAnyBpCurrentLevel(CoreEntity&, int level) {
  currentLevel = level;
  SetLevelUpTicketPrice();
  LanguageService::SetAllLanguagesString(CurrentLevelText, std::to_string(level));
}

// At level 52 this gives 50 * 3 = 150. Without a pass or a level the last price and its text stay
// as they were.
void BattlePassView::SetLevelUpTicketPrice() {
  const CoreEntity* pass = RunningBattlePass();
  if (!pass || !pass->hasBpCurrentLevel()) return;
  levelUpPrice = kLevelPrice * LevelsBoughtAt(pass->bpCurrentLevel().vlu);
  LanguageService::SetAllLanguagesString(HandleText, std::to_string(levelUpPrice));
}

void BattlePassView::OnLevelUpHandleClicked() {
  if (!RunningBattlePass()) return;
  // Both callbacks below take this flag off again; a path that ended without either would leave
  // the loading covers up.
  Core().isBattlePassLoading(true);
  MarketsService::instance->PurchaseItemFromPlayfabWithTicket(
      [] {
        Core().isBattlePassLoading(false);
        // Looked up afresh, since the pass may have ended while the purchase was under way.
        const CoreEntity* pass = RunningBattlePass();
        if (!pass) return;
        const int cap = pass->bpProgressCap().vlu;
        // Each request is a whole level, so the pass raises the level once for each and keeps the points.
        for (int bought = LevelsBoughtAt(pass->bpCurrentLevel().vlu); bought > 0; --bought) {
          Core().CreateEntity().AddBpIncreaseProgress(cap);
        }
      },
      levelUpPrice,
      [] {
        Core().isBattlePassLoading(false);
        ShowPopUp(battle_pass_texts::kSomethingWeird, kPassPopUpSeconds);
      });
}

void BattlePassView::OnAnyBpProgressCap(CoreEntity&, int cap) {
  currentLevelProgressCap = cap;
  // The cap can arrive before the points do. ShowProgress reads both without checks of its own, so
  // it must wait for this condition.
  When(
      [] {
        const CoreEntity* pass = RunningBattlePass();
        return pass && pass->hasBpCurrentProgress() && pass->hasBpProgressCap();
      },
      [this] { ShowProgress(); });
}

void BattlePassView::ShowProgress() {
  const CoreEntity& pass = *RunningBattlePass();
  const int progress = pass.bpCurrentProgress().vlu;
  const int cap = pass.bpProgressCap().vlu;
  if (IsAtLastLevel(pass)) {
    LanguageService::SetText(GeneralProgressBarText, battle_pass_texts::kCompleted);
    GeneralProgressBar.SetFill(1);
    return;
  }
  // The casts matter: 30 of 120 fills 0.25, where whole-number division would give 0.
  GeneralProgressBar.FillTo(static_cast<float>(progress) / static_cast<float>(cap), 0.3f).SetEase(Ease::InBack);
  ShowCount(progress);
}

void BattlePassView::ShowCount(int value) {
  LanguageService::SetAllLanguagesString(GeneralProgressBarText,
                                         Grouped(value) + "/" + Grouped(currentLevelProgressCap));
}

void BattlePassView::OnAnyBpIncreaseProgress(CoreEntity& request, int) {
  if (!RunningBattlePass()) return;
  // Points that come while stars still fly restart the show. This stops the routine but not the
  // tweens it began, which Stars clears itself.
  stars_.Stop();
  stars_ = StartRoutine(Stars());
  // A level-up request carries the points left after it, so its target is read from there;
  // otherwise the target is the pass's own total. The amount of the request is not used for
  // display.
  if (request.hasBpLevelUp()) {
    const int target = request.bpLevelUp().XpAfterLevelUp;
    StartRoutine(LevelUp(static_cast<float>(target) / static_cast<float>(currentLevelProgressCap)));
    StartRoutine(IncreaseXpTextEnumerator(target, true));
    return;
  }
  When(
      [] {
        const CoreEntity* pass = RunningBattlePass();
        // A pass that has ended also finishes the wait, hence the second check in the callback.
        return !pass || pass->hasBpCurrentProgress();
      },
      [this] {
        const CoreEntity* pass = RunningBattlePass();
        if (!pass) return;
        const int target = pass->bpCurrentProgress().vlu;
        StartRoutine(SameLevel(static_cast<float>(target) / static_cast<float>(currentLevelProgressCap)));
        StartRoutine(IncreaseXpTextEnumerator(target, false));
      });
}

// A screen in sight that gives the bar a stage of its own has it there, where it covers none of what the screen shows
// and its pop-ups cover it; any other screen has it over everything.
BattlePassView::BarPlace BattlePassView::PlaceOfTheBar() const {
  // The first stage in sight wins, so the order of BarStages decides when several are shown.
  for (const Node& stage : BarStages) {
    if (!stage.IsShown()) continue;
    return {.stage = stage,
            .in = stage.Get("barIn").As<Vec2>(),
            .out = stage.Get("barOut").As<Vec2>(),
            .scale = stage.Get("barScale").As<float>()};
  }
  return {.stage = BarHome, .in = GlobalBarInTransform, .out = GlobalBarOutTransform};
}

// The stars go with the bar, so that they fly under the same pop-ups.
void BattlePassView::StageTheBar(const Node& stage, float scale) const {
  if (GeneralProgressParent.Parent() != stage) {
    GeneralProgressParent.SetParent(stage);
    for (const Node& star : ExperienceStars) star.SetParent(stage);
  }
  // Set even when the parent stays the same, as the scale belongs to the place and not to the bar.
  GeneralProgressParent.SetScale(scale);
}

Routine BattlePassView::Stars() {
  SetActive(ExperienceStars, false);
  // With four stars or fewer none fly, though the bar still slides in and out; this also keeps the
  // range from being empty.
  const int count = ExperienceStars.size() > 4 ? Random().Range(4, static_cast<int>(ExperienceStars.size())) : 0;
  // A screen that gives the bar a stage keeps it clear of what it shows. Anywhere else the bar comes over everything:
  // in its turn over the screen, after the board of a match has gone, and at once away for what sends it.
  OverScreenTurn turn;
  const bool over_everything = !onBpPanel && PlaceOfTheBar().stage == BarHome;
  if (over_everything) {
    // Out of sight while it waits, where the bar of the points before may have stood.
    if (GeneralProgressParent.Parent() == BarHome) {
      GeneralProgressParent.KillTweens();
      GeneralProgressParent.SetPosition(GlobalBarOutTransform);
    }
    // The turn is asked for after the board has gone, so it is not held through a whole match.
    co_await Until([] { return !OnAMatchBoard(); });
    turn = OverScreenTurn(OverScreenAsk{});
    co_await TurnComes(turn);
    if (turn.Gone()) co_return;
  }
  // Over everything, waits are bound to the turn, so the steps after them check whether it has
  // gone. The lambda refers to the local turn and must not outlive this routine.
  const auto hold = [&turn, over_everything](float seconds) {
    return over_everything ? Stay(turn, seconds) : Seconds(seconds);
  };
  // Worked out again after the waits above, during which another screen or the page may have
  // opened. On the page the bar is placed by OnBattlePassPanel, so nothing is needed here.
  const BarPlace place = onBpPanel ? BarPlace{} : PlaceOfTheBar();
  if (!onBpPanel) {
    StageTheBar(place.stage, place.scale);
    GeneralProgressParent.SetPosition(place.out);
    GeneralProgressParent.MoveTo(place.in, kBarSlide);
    co_await hold(0.2f);
  }
  AudioService::instance->PlaySound(Clips::Star_Apear);
  for (int index = 0; index < count && !(over_everything && turn.Gone()); ++index) {
    const Node& star = ExperienceStars[index];
    // An earlier run may have left this star in mid-flight, shrunk or faded; its tweens must end
    // before pose, scale and opacity are reset, or they would go on changing them.
    star.KillTweens();
    star.SetPosition(ExperienceStarsStartingPoses[index]);
    star.SetScale(1);
    star.SetOpacity(0);
    star.SetActive(true);
    star.FadeTo(1, kStarFadeIn);
  }
  co_await hold(0.5f);
  // Read once the bar's 0.3 s slide is over, in world coordinates, so star and target need not
  // share a parent.
  const Vec2 destination = StarsDestinationTransform.WorldPosition();
  for (int index = 0; index < count && !(over_everything && turn.Gone()); ++index) {
    const Node star = ExperienceStars[index];
    star.SetActive(true);
    // Two sequences run together: the punch lasts 0.5 + 0.5 = 1 s, just as long as the flight, and
    // the fade follows on arrival.
    Sequence()
        .Append(star.ScaleTo(1.2f, kStarPunch).SetEase(Ease::InBack))
        .Append(star.ScaleTo(1, kStarPunch).SetEase(Ease::OutBack));
    Sequence()
        .Append(star.MoveToWorld(destination, kStarFlight).SetEase(Ease::InBack))
        .Append(star.FadeTo(0, kStarFadeOut))
        .AppendCallback([star] { star.SetActive(false); });
    co_await hold(kSecondsBetweenStars);
  }
  // The last star set off 0.05 s ago, so after this second it has landed and the sound meets it.
  // The next 1.5 s outlast its 0.3 s fade before the bar leaves.
  co_await hold(1);
  AudioService::instance->PlaySound(Clips::Star_Move);
  co_await hold(1.5f);
  if (over_everything && turn.Gone()) {
    // What sent it covers the screen now: the bar and its stars leave at once.
    for (const Node& star : ExperienceStars) star.KillTweens();
    // Hidden here directly, not left to the callback that ends each flight.
    SetActive(ExperienceStars, false);
    GeneralProgressParent.KillTweens();
    GeneralProgressParent.SetPosition(place.out);
    co_return;
  }
  // The flag is read anew: if the page opened meanwhile, the bar belongs to it and stays.
  if (!onBpPanel) co_await GeneralProgressParent.MoveTo(place.out, kBarSlide);
}

// The bar fills to the end by 1.6 s, rests until 2.0 s, then runs back to the share of the new
// level, such as 0.2 for 20 points of 100.
Routine BattlePassView::LevelUp(float fill) {
  SetLevelUpTicketPrice();
  co_await Seconds(1.3f);
  co_await GeneralProgressBar.FillTo(1, 0.3f).SetEase(Ease::InBack);
  co_await Seconds(0.4f);
  GeneralProgressBar.FillTo(fill, 0.3f).SetEase(Ease::OutBack);
}

Routine BattlePassView::SameLevel(float fill) {
  SetLevelUpTicketPrice();
  // Where the bar slides in without a wait, the first star lands at 0.2 + 0.5 + 1 = 1.7 s, and the
  // fill starts with it.
  co_await Seconds(1.7f);
  GeneralProgressBar.FillTo(fill, 0.5f).SetEase(Ease::InOutBack);
}

// The points count up by fives to the target; over a level, to the cap, then from 0.
Routine BattlePassView::IncreaseXpTextEnumerator(int target, bool level_up) {
  co_await Seconds(kSecondsBeforeCount);
  const CoreEntity* pass = RunningBattlePass();
  if (!pass) co_return;
  const int cap = currentLevelProgressCap;
  const int before = pass->hasBpCurrentLevelProgressBeforeChangeOnlyForView()
                         ? pass->bpCurrentLevelProgressBeforeChangeOnlyForView().vlu
                         : 0;
  // At least 1, so that points already at the cap do not divide by zero below.
  const int span = std::max(1, cap - before);
  // From 40 of 100 the span is 60, so each step of five points waits a sixtieth of the duration,
  // or half that over a level, where two runs are counted.
  const float step = XpBarTextChangeDuration / static_cast<float>(level_up ? 2 * span : span);
  int shown = before;
  if (level_up) {
    while (shown != cap) {
      // The minimum lands exactly on the cap, 98 going to 100 and not 103; without it the loop's
      // test for equality could be stepped over and never end.
      shown = std::min(shown + kCountStep, cap);
      ShowCount(shown);
      co_await Seconds(step);
    }
    shown = 0;
    ShowCount(shown);
    AudioService::instance->PlaySound(Clips::BattlePassGeneralXpMove);
    co_await Seconds(step);
    AudioService::instance->PlaySound(Clips::BattlePassGeneralXpLvlUp);
  } else {
    AudioService::instance->PlaySound(Clips::BattlePassGeneralXpMove);
  }
  while (shown != target) {
    // A target below the number shown is reached in one step, so this loop ends in that case too.
    shown = std::min(shown + kCountStep, target);
    ShowCount(shown);
    co_await Seconds(step);
  }
  // The earlier pointer is from before the waits, so it is fetched again. At the last level the
  // words replace the count just shown.
  pass = RunningBattlePass();
  if (pass && IsAtLastLevel(*pass)) {
    LanguageService::SetText(GeneralProgressBarText, battle_pass_texts::kCompleted);
    GeneralProgressBar.SetFill(1);
  }
}

// The page.

void BattlePassView::OnBattlePassPanel(bool enter) {
  // Set before anything moves, because a Stars routine already under way reads it to decide
  // whether the bar is still its own to slide out.
  onBpPanel = enter;
  Core().ReplaceWhatIsPlayerDoing(enter ? GamePagesToBrows::BattlePass : GamePagesToBrows::MainMenu);
  if (enter) {
    // Comes before SetRewardsScrollbar, which needs the current level's panel to be on the strip
    // already.
    MakeLevelPanelsInSight();
    // Ends a slide begun by Stars, which would otherwise pull the bar away from the page's
    // position.
    GeneralProgressParent.KillTweens();
    StageTheBar(BarHome, 1);
    GeneralProgressParent.SetPosition(GlobalBarOutTransform_BpPopup);
    GeneralProgressParent.MoveTo(GlobalBarInTransform_BpPopup, kBarSlide).SetEase(Ease::OutBack);
    SetRewardsScrollbar();
  } else {
    GeneralProgressParent.MoveTo(GlobalBarOutTransform_BpPopup, kBarSlide).SetEase(Ease::InBack);
  }
  BPservice2025::LoadCurrentYearRewardProgress();
}

// On the panel that the level's mark sits on, as the mark itself places it.
void BattlePassView::SetRewardsScrollbar() { RewardsScrollbar.GoToPanel(RewardPanelOf(currentLevel)); }

void BattlePassView::OnAnyBattlePassExpirationDate(CoreEntity&, const QnDateTime& date) {
  LanguageService::SetAllLanguagesString(ExpirationText, date.CalendarDate());
  When(
      [] {
        const CoreEntity* pass = RunningBattlePass();
        return pass && pass->hasBattlePassName();
      },
      [date] {
        // The key ends in the pass's name, which may arrive after the date, so saving waits for
        // it. The date is captured by value because the handler has returned by then.
        Prefs::SetString(
            fmt::format("{}{}", kExpirationKeyPrefix, EnumName(RunningBattlePass()->battlePassName().Value)),
            date.ToNewString());
      });
}

void BattlePassView::OnAnyBattlePassType(CoreEntity&, BattlePassType type) {
  SetActive(Free_Sign_Objects, type == BattlePassType::Free);
  SetActive(Premium_Sign_Objects, type == BattlePassType::Premium);
}

void BattlePassView::OnBattlePassPremiumIconClicked() {
  const CoreEntity* pass = RunningBattlePass();
  // A missing pass or type gets the same answer as a premium one; only a known free pass leads on
  // to the shop.
  if (!pass || !pass->hasBattlePassType() || pass->battlePassType().Type != BattlePassType::Free) {
    return ShowPopUp(battle_pass_texts::kPremiumActive, kPassPopUpSeconds);
  }
  MainPopup.Hide();
  PanelflowService::instance->SendPanelflowEvent("Open_Shop");
  MarketsView::instance->OnShopPanelsClicked(kPlusTab);
}

void BattlePassView::OnBattlePassFreeIconClicked() { ShowPopUp(battle_pass_texts::kFreeRewards, kPassPopUpSeconds); }

// Takes the same request as a bought level, so the stars, bar and count play as they do for real
// points.
void BattlePassView::Test_GetBattlePassXp(int amount) { Core().CreateEntity().AddBpIncreaseProgress(amount); }

void BattlePassView::OnAnyBattlePassLoading(CoreEntity&) {
  for (const Node& cover : LoadingObjects) {
    // Switched on before fading in; the removal below does the reverse and switches off once the
    // fade is complete.
    cover.SetActive(true);
    cover.FadeTo(1, 0.3f);
  }
}

void BattlePassView::OnAnyBattlePassLoadingRemoved(CoreEntity&) {
  for (const Node& cover : LoadingObjects) cover.FadeTo(0, 0.3f).OnComplete([cover] { cover.SetActive(false); });
}

void BattlePassView::OnAnyBattlePassCompleted(CoreEntity&) {
  CompObject.SetActive(true);
  CompObject_QuestsPanel.SetActive(true);
}

REGISTER_VIEW(BattlePassView);

}  // namespace dicehaven
