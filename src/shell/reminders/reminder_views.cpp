/*
 * Draws the bell's badge and its pop-up rows, and takes a tapped row to the place where its
 * reminder is dealt with. A new row is blank until the event for its entity arrives, which links
 * the two and fills in the words. Closing runs the other way: the row only marks its entity, and
 * removes its own node once it hears that the entity is destroyed. The badge follows the reminder
 * count alone, not the rows.
 */
#include "shell/reminders/reminder_views.h"

#include <string>

#include "base/log.h"
#include "base/numbers.h"
#include "kit/language/language_service.h"
#include "kit/navigation/panelflow_service.h"
#include "meta/quests/battle_pass/battle_pass_view.h"
#include "meta/quests/weekly/weekly_progress_views.h"
#include "meta/shop/markets_view.h"
#include "shell/reminders/reminder_texts.h"

namespace dicehaven {
namespace {

constexpr float kPointingSeconds = 4;
// Tab indexes as OnShopPanelsClicked takes them; they have to follow the order of the shop's
// panels.
constexpr int kShopPlusTab = 1;
constexpr int kShopBoxesTab = 8;

// Asks for the shop first and then picks the tab in it.
void OpenShopAt(int tab) {
  PanelflowService::instance->SendPanelflowEvent("Open_Shop");
  MarketsView::instance->OnShopPanelsClicked(tab);
}

}  // namespace

// `days` matters only to the two kinds about an end; the others ignore it.
std::optional<LocalizedText> reminder_texts::RowText(TutorialNotificationType kind, int days) {
  switch (kind) {
    using enum TutorialNotificationType;
    case UnclaimedBattlePassReward: return kUnclaimedFestivalRewards;
    case UnclaimedPlusTicket: return kUnclaimedDailyTickets;
    case UnclaimedDailyReward: return kUnclaimedDailyReward;
    case UnOpenedLootBox: return kUnopenedBoxes;
    case ExpiringPlusSubscription: return kPlusEnds.For(days);
    case ExpiringBattlePass: return kFestivalEnds.For(days);
    case WeeklyChallenge: return kUnclaimedWeeklyRewards;
  }
  return std::nullopt;
}

RedDotNotificationView& YouHaveNewRedDotNotificationView::InstantiateNotificationViewAndAddListeners() const {
  return *row_.Instantiate(Parent).GetView<RedDotNotificationView>();
}

// Returns at once; the routine hides the hand later.
void YouHaveNewRedDotNotificationView::ShowDailyRewardPointingHand() { StartRoutine(Point(DailyRewardPointingHand)); }

void YouHaveNewRedDotNotificationView::ShowDailyTicketPointingHand() { StartRoutine(Point(DailyTicketPointingHand)); }

void YouHaveNewRedDotNotificationView::Start() {
  Core().Listen(*this);
  badge_.SetActive(false);
}

// Zero hides the badge altogether. The number is the same text in every language.
void YouHaveNewRedDotNotificationView::OnAnyNumberOfRedDotNotification(CoreEntity&, int value) {
  badge_.SetActive(value != 0);
  LanguageService::SetAllLanguagesString(badge_, std::to_string(value));
}

Routine YouHaveNewRedDotNotificationView::Point(Node hand) {
  hand.SetActive(true);
  co_await Seconds(kPointingSeconds);
  hand.SetActive(false);
}

// Makes the two private handlers reachable by name; the names must match those the row's layout
// uses.
void RedDotNotificationView::Create() {
  Expose("OnClicked", &RedDotNotificationView::OnClicked);
  Expose("OnCloseMeClicked", &RedDotNotificationView::OnCloseMeClicked);
}

// The link is made here, not when the row is created, so a tap before this event does nothing. The
// days travel as text in the entity's extra data: "3" gives 3, and a reminder without them, or
// with text that is no number, gives 0.
void RedDotNotificationView::OnYouHaveNewRedDotNotification(CoreEntity& entity, TutorialNotificationType type) {
  LinkedEntity = entity;
  node().Set("kind", static_cast<int>(type));
  const int days =
      entity.hasRedDotNotificationExtraData() ? ParseInt(entity.redDotNotificationExtraData().data).value_or(0) : 0;
  if (const auto text = reminder_texts::RowText(type, days)) LanguageService::SetText(MyText, *text);
}

void RedDotNotificationView::OnCoreDestroyed(CoreEntity& entity) {
  // Logs -1 when the entity no longer carries its reminder.
  Log::Info("destroying the row of reminder {}", entity.hasYouHaveNewRedDotNotification()
                                                     ? static_cast<int>(entity.youHaveNewRedDotNotification().Type)
                                                     : -1);
  // The node may already be gone by now.
  if (node()) node().Destroy();
}

// The row goes whatever it leads to, and comes back at the next rebuild if its reminder still holds.
void RedDotNotificationView::OnClicked() {
  // Nothing is linked until the row's first event.
  if (!LinkedEntity) return;
  auto* list = YouHaveNewRedDotNotificationView::instance;
  list->NotifPopUp.Hide();
  switch (LinkedEntity->youHaveNewRedDotNotification().Type) {
    using enum TutorialNotificationType;
    case UnclaimedBattlePassReward:
    case ExpiringBattlePass: BattlePassView::instance->MainPopup.Show(); break;
    // The day's tickets are taken on the Plus panel.
    case UnclaimedPlusTicket:
      PanelflowService::instance->SendPanelflowEvent("Open_Plus");
      list->ShowDailyTicketPointingHand();
      break;
    case UnclaimedDailyReward: list->ShowDailyRewardPointingHand(); break;
    case UnOpenedLootBox: OpenShopAt(kShopBoxesTab); break;
    case ExpiringPlusSubscription: OpenShopAt(kShopPlusTab); break;
    case WeeklyChallenge: WeeklyProgressView::instance->ClickOnOpenWeeklyprogress(); break;
  }
  // Marks the reminder as done with, whichever branch ran.
  OnCloseMeClicked();
}

// The row is not destroyed here. The mark makes a system flag the entity as destroyed, and that
// brings OnCoreDestroyed, so the count and the row go together.
void RedDotNotificationView::OnCloseMeClicked() {
  if (LinkedEntity) LinkedEntity->isOnCloseRedDotClicked(true);
}

REGISTER_VIEW(YouHaveNewRedDotNotificationView);
REGISTER_VIEW(RedDotNotificationView);

}  // namespace dicehaven
