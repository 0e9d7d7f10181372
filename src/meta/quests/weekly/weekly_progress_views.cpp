/*
 * Shows the week's panel, its quest rows and its boxes from the components of the core entities,
 * and sends presses back to them. A row or a box first receives its entity, keeps it as
 * LinkEntity, and needs it for claims and for what it shows later. A claim press only sets a flag
 * on that entity; the paying happens elsewhere, and the view changes its look when the reward is
 * reported as claimed. A video is the exception: its callback raises the quest's progress
 * directly. The panel also sets the flag that tells the boxes it is open.
 */
#include "meta/quests/weekly/weekly_progress_views.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/settings.h"
#include "base/date_time.h"
#include "base/number_text.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "meta/counted_words.h"
#include "meta/economy/daily/daily_rules.h"
#include "meta/quests/weekly/weekly_progress.h"
#include "meta/quests/weekly/weekly_progress_record.h"
#include "meta/quests/weekly/weekly_progress_texts.h"

namespace dicehaven {
namespace {

using weekly_progress::kFullWeek;

// The day of the panel's last opening by itself.
constexpr char kOpenedOnKey[] = "WeeklyProgressDay";
constexpr float kSecondsBeforeOpening = 3;
constexpr float kSecondsOfTheBar = 1;
constexpr float kClaimedBorderOpacity = 0.6f;
// Longer than the gap between two starts, so up to three points are in the air at once.
constexpr float kPointFlight = 0.25f;
constexpr float kSecondsBetweenPoints = 0.1f;

int ShownDayToday() { return QnDateTime::Now().DayOfYear(); }

// The glyph of each kind of quest, from art/icons.
const char* QuestIconOf(MyDailyQuestType type) {
  switch (type) {
    case MyDailyQuestType::Login: return "home";
    case MyDailyQuestType::PlayOnline: return "dice";
    case MyDailyQuestType::WinOnline: return "trophies";
    case MyDailyQuestType::killCheckers: return "checker";
    case MyDailyQuestType::FirstBlood: return "bolt";
  }
  // OnQuestType does not get here for an unknown kind, since it stops when TitleOf has no title;
  // both switches have to learn a new kind.
  return "quests";
}

bool HasVideo(MyDailyQuestType type) {
  return type == MyDailyQuestType::PlayOnline || type == MyDailyQuestType::WinOnline ||
         type == MyDailyQuestType::killCheckers;
}

}  // namespace

// The panel.

void WeeklyProgressView::Create() {
  Expose("ClickOnOpenWeeklyprogress", &WeeklyProgressView::ClickOnOpenWeeklyprogress);
  Expose("SetOnPanel", &WeeklyProgressView::SetOnPanel);
  Expose("showFloatingXpEffectsEnumerator", &WeeklyProgressView::showFloatingXpEffectsEnumerator);
}

void WeeklyProgressView::Start() {
  Core().Listen(*this);
  // Hidden until OnAnyMiniFestivalEvent reports the weekly event; any other festival hides the
  // button again.
  WeeklyProgressButton.SetActive(false);
  SetActive(FloatingExpEffects, false);
}

void WeeklyProgressView::OnAnyMiniFestivalEvent(CoreEntity&, MiniFestival value) {
  WeeklyProgressButton.SetActive(value == MiniFestival::Weekly);
}

void WeeklyProgressView::OnAnyWeeklyProgress(CoreEntity&, int value) {
  // 350 points fill the bar to a half and read "350/700".
  Slider.FillTo(static_cast<float>(value) / kFullWeek, kSecondsOfTheBar);
  LanguageService::SetAllLanguagesString(WeeklyProgressText, fmt::format("{}/{}", value, kFullWeek));
  // The days left are written only here, so the text changes with the points and not by itself at
  // midnight.
  LanguageService::SetText(RemaingDayLanguage,
                           counted_words::kDays.For(weekly_progress::DaysLeftInWeek(ShownDayToday())));
  // Called at every change of the points; the day stored in the prefs makes the later calls of
  // that day do nothing.
  OpenOnceADay();
}

// Not over the first steps of a new player, and not over a match. A start straight at the menu, as the tests and the
// tours make, counts it among the pop-ups already seen.
void WeeklyProgressView::OpenOnceADay() {
  CoreContext& core = Core();
  if (core.hasFirstTime() || Settings::Current().skip_intro) return;
  const int today = ShownDayToday();
  if (Prefs::GetInt(kOpenedOnKey) == today) return;
  // Stored before the wait, so that another change of the points within the three seconds does not
  // plan a second opening. If the check after the wait fails, the day's opening is used up all the
  // same.
  Prefs::SetInt(kOpenedOnKey, today);
  // The state is checked again after the wait, because the player may have left the main menu by
  // then.
  After(kSecondsBeforeOpening, [this] {
    if (!Core().hasFirstTime() && Core().isOnMainMenu()) WeeklyProgressUiPopup.Show();
  });
}

void WeeklyProgressView::ClickOnOpenWeeklyprogress() { WeeklyProgressUiPopup.Show(); }

void WeeklyProgressView::SetOnPanel(bool isOnPanel) {
  // Kept twice: onPanel lets the timer below skip its work while the panel is closed, and the flag
  // on the core entity is what the boxes answer in OnAnyOnWeelyProgressPanel.
  onPanel = isOnPanel;
  Core().isOnWeelyProgressPanel(isOnPanel);
}

// The day's own timer, which goes on below zero once the day is over: the next start brings the next day.
void WeeklyProgressView::OnAnyDecreasingTimerCore(CoreEntity& entity, float value) {
  // Every decreasing timer arrives here; only the one on the entity that carries the week's
  // progress is the day's.
  if (!onPanel || !entity.hasWeeklyProgress()) return;
  LanguageService::SetAllLanguagesString(RemaingTimeText, daily::CountdownText(value));
  // Exactly 3600 still has the usual colour; everything below is red, also the values under zero.
  const bool last_hour = value < 3600;
  RemaingTimeText.SetColor(last_hour ? Rgba::Red() : TimeColour);
}

void WeeklyProgressView::ShowFloatingXpEffects(const Node& fromWhere) {
  // The effect starts from the pressed row, so the parent is moved before the animation plays.
  // FlyPoints is not started here but through showFloatingXpEffectsEnumerator, which Create
  // exposes by name.
  FloatingExpsParent.SetWorldPosition(fromWhere.WorldPosition());
  FloatingExpsAnimator.Play("Weekly_Quest_XP");
}

void WeeklyProgressView::showFloatingXpEffectsEnumerator() { StartRoutine(FlyPoints()); }

Routine WeeklyProgressView::FlyPoints() {
  for (const Node& point : FloatingExpEffects) {
    // The same nodes fly each time, so each goes back to its parent's origin before it is shown.
    point.SetPosition({0, 0});
    point.SetActive(true);
    AudioService::instance->PlaySound(Clips::Woosh);
    // The node is captured by value, because the flight ends after the loop has moved on to the
    // next point.
    point.MoveToWorld(FloatingExpsDest.WorldPosition(), kPointFlight).OnComplete([point] { point.SetActive(false); });
    co_await Seconds(kSecondsBetweenPoints);
  }
}

// A quest row.

void DailyQuestView::Create() {
  Expose("ClickOnClaimReward", &DailyQuestView::ClickOnClaimReward);
  Expose("OnVideoClicked", &DailyQuestView::OnVideoClicked);
}

// The video's step is worked out once, from the count as it was loaded.
void DailyQuestView::OnDailyQuest(CoreEntity& entity, int) {
  LinkEntity = entity;
  node().SetActive(true);
  // The count and the progress must be on the entity before this runs. A quest at 0 of 10 gives a
  // step of 4, and each video of the run adds that same 4, also once matches have raised the
  // progress.
  IncreaseQuestProgress = weekly_progress::VideoStep(entity.questAmount().value, entity.questProgress().value);
  LanguageService::SetAllLanguagesString(VideoText, "+" + std::to_string(IncreaseQuestProgress));
}

void DailyQuestView::OnQuestProgress(CoreEntity& entity, int value) {
  const int amount = entity.questAmount().value;
  LanguageService::SetAllLanguagesString(QuestProgressText, Grouped(value) + " / " + Grouped(amount));
  // The text shows the true count, such as "12 / 10", while the bar stops at full. A count of 0
  // shows a full bar instead of dividing by zero.
  SliderImage.SetFill(amount > 0 ? std::clamp(static_cast<float>(value) / amount, 0.f, 1.f) : 1.f);
}

void DailyQuestView::OnQuestType(CoreEntity&, MyDailyQuestType type) {
  // Hidden first, so that a kind without a title leaves the row without a video button.
  VideoButton.SetActive(false);
  const LocalizedText* title = weekly_progress_texts::TitleOf(type);
  if (!title) return;
  LanguageService::SetText(QuestTypeText, *title);
  QuestIcon.SetSprite({std::string("icons/") + QuestIconOf(type)});
  VideoButton.SetActive(HasVideo(type));
}

void DailyQuestView::OnRewardAmount(CoreEntity&, int value) {
  LanguageService::SetAllLanguagesString(RewardAmountText, Grouped(value));
}

void DailyQuestView::OnXpAmount(CoreEntity&, int value) {
  LanguageService::SetAllLanguagesString(XpAmountText, std::to_string(value));
}

void DailyQuestView::OnRewardType(CoreEntity&, MyDailyRewardType type) {
  // Each icon is set on its own, so a type that is neither coins nor tickets shows none.
  CoinIcon.SetActive(type == MyDailyRewardType::credit);
  TicketIcon.SetActive(type == MyDailyRewardType::ticket);
}

void DailyQuestView::OnRewardAvailable(CoreEntity&) {
  // A quest that is due moves to the first place among its siblings.
  node().SetSiblingIndex(0);
  VideoButton.SetActive(false);
  UnAvailable.SetActive(false);
  ShowClaim();
}

void DailyQuestView::ShowClaim() const {
  // At most one of the two is shown: a due quest in slot 0 without Plus shows PlusWay, any other
  // due quest shows Available, and one that is not due shows neither.
  const bool due = LinkEntity && LinkEntity->isRewardAvailable();
  const bool needs_plus = LinkEntity && NeedsPlusToClaim(*LinkEntity, Core());
  Available.SetActive(due && !needs_plus);
  PlusWay.SetActive(due && needs_plus);
}

void DailyQuestView::OnRewardClaimed(CoreEntity&) {
  node().BringToFront();
  // Everything is set here without relying on what OnRewardAvailable did before, and the bar is
  // full whatever the progress says.
  SliderImage.SetFill(1);
  RewardBorderImage.SetOpacity(kClaimedBorderOpacity);
  VideoButton.SetActive(false);
  UnAvailable.SetActive(false);
  Available.SetActive(false);
  PlusWay.SetActive(false);
  Claimed.SetActive(true);
}

// The points fly at every press, also when the claim is refused.
void DailyQuestView::ClickOnClaimReward() {
  if (LinkEntity) LinkEntity->isOnClaimRewardClicked(true);
  if (WeeklyProgressView::instance) WeeklyProgressView::instance->ShowFloatingXpEffects(XpPlace);
}

// The step is added when the ad layer says the video has paid, frames later; nothing caps it at the count.
void DailyQuestView::OnVideoClicked() {
  CoreEntity& request = Core().CreateEntity();
  request.AddShowAd(AdTypes::Rewarded, WhileAlive([this] {
                      // The ad may end long after the press, so the quest is checked again here.
                      // The progress is also read now and not at the press, which keeps what
                      // matches added meanwhile.
                      if (!LinkEntity || !LinkEntity->hasQuestProgress()) return;
                      LinkEntity->ReplaceQuestProgress(LinkEntity->questProgress().value + IncreaseQuestProgress);
                    }));
  request.isShowOnlyCached(true);
}

// A box of the track.

void WeeklyRewardView::Create() { Expose("ClickOnClaimReward", &WeeklyRewardView::ClickOnClaimReward); }

void WeeklyRewardView::OnWeeklyReward(CoreEntity& entity, int) { LinkEntity = entity; }

void WeeklyRewardView::OnRewardAvailable(CoreEntity&) {
  Ready.SetActive(true);
  Opened.SetActive(false);
  Burst.Stop();
}

void WeeklyRewardView::OnRewardClaimed(CoreEntity&) {
  Ready.SetActive(false);
  // Nothing in this view shows the closed box again, so a claimed box stays open.
  ClosedBox.SetActive(false);
  Opened.SetActive(true);
  Poof();
}

void WeeklyRewardView::ClickOnClaimReward() {
  if (LinkEntity) LinkEntity->isOnClaimRewardClicked(true);
}

// As the panel opens, each box that waits to be opened calls for it.
void WeeklyRewardView::OnAnyOnWeelyProgressPanel(CoreEntity&) {
  // Only a box that is due plays the burst; one not yet earned or already claimed stays still.
  if (LinkEntity && LinkEntity->isRewardAvailable()) Poof();
}

void WeeklyRewardView::Poof() const {
  // Stopped first, so that a burst still running starts over.
  Burst.Stop();
  Burst.Play();
}

REGISTER_VIEW(WeeklyProgressView);
REGISTER_VIEW(DailyQuestView);
REGISTER_VIEW(WeeklyRewardView);

}  // namespace dicehaven
