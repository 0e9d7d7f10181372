#include "shell/reminders/reminders.h"

#include <memory>
#include <string>

#include "app/game_controller.h"
#include "meta/quests/weekly/weekly_progress.h"
#include "shell/reminders/reminder_views.h"

namespace dicehaven {
namespace {

// A rebuild waits this long for the state that the same user data brings.
constexpr float kRulePassDelay = 1;

bool AnyRewardAvailable(CoreContext& core, ecs::Component<CoreEntity> holders) {
  return core.GetGroup(holders).Any([](const CoreEntity& entity) { return entity.isRewardAvailable(); });
}

// Calendar days, as the Plus panel counts them: the last day reads 0, whatever the hour it ends.
std::optional<int> DaysLeft(const QnDateTime& end, const QnDateTime& now) {
  if (now > end) return std::nullopt;
  return end.DaysBetween(now);
}

std::optional<int> FestivalDaysLeft(const CoreContext& core, const QnDateTime& now) {
  if (!core.isBattlePass() || !core.battlePassEntity()->hasBattlePassExpirationDate()) return std::nullopt;
  return DaysLeft(core.battlePassEntity()->battlePassExpirationDate().QnDateTime, now);
}

std::optional<int> PlusDaysLeft(const CoreContext& core, const QnDateTime& now) {
  if (!core.hasPlusMembershipExpirationTime()) return std::nullopt;
  return DaysLeft(core.plusMembershipExpirationTime().ExpirationDate, now);
}

bool EndsSoon(const std::optional<int>& days_left) { return days_left && *days_left <= kReminderDays; }

// Each reminder that holds gets an entity and a row; the row hears of its kind in the next event pass.
void RaiseReminders(CoreContext& core) {
  for (const Reminder& reminder : WaitingReminders(core, QnDateTime::Now())) {
    CoreEntity& entity = core.CreateEntity();
    entity.ReplaceYouHaveNewRedDotNotification(reminder.kind);
    if (reminder.days_left) entity.ReplaceRedDotNotificationExtraData(std::to_string(*reminder.days_left));
    if (auto* list = YouHaveNewRedDotNotificationView::instance) {
      entity.Listen(list->InstantiateNotificationViewAndAddListeners());
    }
  }
}

class CreateRecheckRedDotNotificationsWithPlayfabUserDataSystem final : public CoreReactiveSystem {
 public:
  explicit CreateRecheckRedDotNotificationsWithPlayfabUserDataSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayfabUserData)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.isBackend() && entity.hasPlayfabUserData(); }
  void ExecuteBatch(Batch<CoreEntity>) override { core.CreateEntity().isRecheckRedDotNotifications(true); }
};

// The list is built again whenever what it would list changes: a reward claimed takes its row away, one that comes
// adds it, and Plus, which takes its expiry and with it the day's tickets a while after the user data that brought it,
// is listed once they arrive. A change that leaves the list as it was builds nothing, so closed rows stay closed.
class CreateRecheckRedDotNotificationsWhenTheyChangeSystem final : public CoreReactiveSystem {
 public:
  explicit CreateRecheckRedDotNotificationsWhenTheyChangeSystem(Contexts& contexts)
      : CoreReactiveSystem(
            contexts, AddedOrRemoved(CoreMatcher::RewardAvailable), AddedOrRemoved(CoreMatcher::DailyReward),
            AddedOrRemoved(CoreMatcher::PlusDailyTicket), AddedOrRemoved(CoreMatcher::NumberOfOwnedLootBoxes),
            AddedOrRemoved(CoreMatcher::BattlePass), AddedOrRemoved(CoreMatcher::BattlePassExpirationDate),
            AddedOrRemoved(CoreMatcher::PlusMembershipExpirationTime), AddedOrRemoved(CoreMatcher::WeeklyProgress)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    std::vector<Reminder> waiting = WaitingReminders(core, QnDateTime::Now());
    if (waiting == last_) return;
    last_ = std::move(waiting);
    core.CreateEntity().isRecheckRedDotNotifications(true);
  }

  std::optional<std::vector<Reminder>> last_;
};

// Clears the list and raises it again a moment later. A rebuild that comes while a pass waits cancels that pass, so
// that user data arriving twice in quick succession lists each reminder once.
class CreateYouHaveNewRedDotNotificationSystem final : public CoreReactiveSystem {
 public:
  explicit CreateYouHaveNewRedDotNotificationSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RecheckRedDotNotifications)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.isRecheckRedDotNotifications(); }
  void ExecuteBatch(Batch<CoreEntity> requests) override {
    for (CoreEntity& request : requests) request.Destroy();
    for (CoreEntity& reminder : core.GetGroup(CoreMatcher::YouHaveNewRedDotNotification)) {
      reminder.isCoreDestroyed(true);
    }
    // The pass may outlive this system, so it holds the count itself.
    const int rebuild = ++*rebuilds_;
    GameController::instance->DoActionWithDelay(kRulePassDelay, [rebuilds = rebuilds_, rebuild] {
      if (*rebuilds == rebuild) RaiseReminders(Core());
    });
  }

  std::shared_ptr<int> rebuilds_ = std::make_shared<int>(0);
};

class CreateNumberOfRedDotNotificationSystem final : public CoreReactiveSystem {
 public:
  explicit CreateNumberOfRedDotNotificationSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(CoreMatcher::YouHaveNewRedDotNotification)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    core.ReplaceNumberOfRedDotNotification(
        static_cast<int>(core.GetGroup(CoreMatcher::YouHaveNewRedDotNotification).Count()));
  }
};

class AddCoreDestroyedToNewRedDotNotificationWithOnCloseRedDotCLickedSystem final : public CoreReactiveSystem {
 public:
  explicit AddCoreDestroyedToNewRedDotNotificationWithOnCloseRedDotCLickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnCloseRedDotClicked)) {}

 private:
  bool Filter(const CoreEntity& reminder) const override { return reminder.isOnCloseRedDotClicked(); }
  void Execute(CoreEntity& reminder) override { reminder.isCoreDestroyed(true); }
};

}  // namespace

std::vector<Reminder> WaitingReminders(CoreContext& core, const QnDateTime& now) {
  using enum TutorialNotificationType;
  std::vector<Reminder> waiting;
  const auto raise = [&waiting](TutorialNotificationType kind, std::optional<int> days_left = std::nullopt) {
    waiting.push_back({kind, days_left});
  };

  if (core.isBattlePass() && AnyRewardAvailable(core, CoreMatcher::BattlePassReward)) raise(UnclaimedBattlePassReward);
  if (core.isDailyReward()) raise(UnclaimedDailyReward);
  if (core.isPlusDailyTicket()) raise(UnclaimedPlusTicket);
  if (core.hasNumberOfOwnedLootBoxes()) {
    const auto& boxes = core.numberOfOwnedLootBoxes();
    if (boxes.Value_Legendary > 0 || boxes.Value_Normal > 0) raise(UnOpenedLootBox);
  }
  if (const auto days = FestivalDaysLeft(core, now); EndsSoon(days)) raise(ExpiringBattlePass, days);
  if (const auto days = PlusDaysLeft(core, now); EndsSoon(days)) raise(ExpiringPlusSubscription, days);
  // A quest of the Plus slot waits for a player without Plus too, but the bell would lead to nothing to claim.
  const bool quest_claimable =
      core.GetGroup(CoreMatcher::DailyQuest).Any([&core](const CoreEntity& quest) { return IsClaimable(quest, core); });
  if (core.hasWeeklyProgress() && (core.weeklyProgressEntity()->isRewardAvailable() || quest_claimable)) {
    raise(WeeklyChallenge);
  }
  return waiting;
}

RedDotsTutorialMiniFeature::RedDotsTutorialMiniFeature(Contexts& contexts) : Feature("RedDotsTutorialMiniFeature") {
  Add<CreateRecheckRedDotNotificationsWithPlayfabUserDataSystem>(contexts);
  Add<CreateRecheckRedDotNotificationsWhenTheyChangeSystem>(contexts);
  Add<CreateYouHaveNewRedDotNotificationSystem>(contexts);
  Add<CreateNumberOfRedDotNotificationSystem>(contexts);
  Add<AddCoreDestroyedToNewRedDotNotificationWithOnCloseRedDotCLickedSystem>(contexts);
}

}  // namespace dicehaven
