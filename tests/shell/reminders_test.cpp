// The menu's bell: the rules of what waits, the list that user data rebuilds, the badge, and where each row leads.

#include <algorithm>

#include "backend/server_test.h"
#include "meta/quests/weekly/weekly_progress.h"
#include "meta/shop/markets_view.h"
#include "shell/reminders/reminder_texts.h"
#include "shell/reminders/reminders.h"

namespace dicehaven {
namespace reminders_test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TutorialNotificationType;

// Nothing waits, whatever the start has brought.
void ClearWhatWaits(CoreContext& core) {
  core.isBattlePass(false);
  core.isDailyReward(false);
  core.isPlusDailyTicket(false);
  core.ReplaceNumberOfOwnedLootBoxes(0, 0);
  if (core.hasPlusMembershipExpirationTime()) core.RemovePlusMembershipExpirationTime();
  if (core.hasWeeklyProgress()) core.RemoveWeeklyProgress();
  for (CoreEntity& quest : core.GetGroup(CoreMatcher::DailyQuest)) quest.isRewardAvailable(false);
}

std::vector<TutorialNotificationType> Kinds(const std::vector<Reminder>& reminders) {
  std::vector<TutorialNotificationType> kinds;
  for (const Reminder& reminder : reminders) kinds.push_back(reminder.kind);
  return kinds;
}

// The reminders listed now, in the order of their rows.
std::vector<TutorialNotificationType> Listed() {
  std::vector<TutorialNotificationType> kinds;
  for (CoreEntity& reminder : Core().GetGroup(CoreMatcher::YouHaveNewRedDotNotification)) {
    if (!reminder.isCoreDestroyed()) kinds.push_back(reminder.youHaveNewRedDotNotification().Type);
  }
  return kinds;
}

class RemindersTest : public ServerTest {};

// The rules alone, on the state they read; no frame runs in between.
TEST_F(RemindersTest, EachRuleRaisesItsReminderInTheOrderOfTheRows) {
  LogIn();
  CoreContext& core = Core();
  const QnDateTime now(2026, 3, 10, 12, 0, 0);
  ClearWhatWaits(core);
  EXPECT_THAT(WaitingReminders(core, now), IsEmpty());

  core.isBattlePass(true);
  CoreEntity& reward = core.CreateEntity();
  reward.AddBattlePassReward(1, 1, {}, 0, {}, {});
  reward.isRewardAvailable(true);
  // Calendar days: the 16th is 6 days on at any hour, the small hours of the 13th 3, and later today 0.
  core.battlePassEntity()->ReplaceBattlePassExpirationDate(QnDateTime(2026, 3, 16, 23, 0, 0));
  core.isDailyReward(true);
  core.isPlusDailyTicket(true);
  core.ReplaceNumberOfOwnedLootBoxes(0, 1);
  core.ReplacePlusMembershipExpirationTime(QnDateTime(2026, 3, 13, 1, 0, 0));
  core.ReplaceWeeklyProgress(0);
  CoreEntity& quest = core.CreateEntity();
  quest.AddDailyQuest(7);
  quest.isRewardAvailable(true);
  EXPECT_THAT(WaitingReminders(core, now),
              ElementsAre(Reminder{UnclaimedBattlePassReward}, Reminder{UnclaimedDailyReward},
                          Reminder{UnclaimedPlusTicket}, Reminder{UnOpenedLootBox}, Reminder{ExpiringBattlePass, 6},
                          Reminder{ExpiringPlusSubscription, 3}, Reminder{WeeklyChallenge}));
  core.ReplacePlusMembershipExpirationTime(now.AddHours(5));
  EXPECT_THAT(WaitingReminders(core, now), Contains(Reminder{ExpiringPlusSubscription, 0}));

  // A week away is too far, and an end already past raises nothing while the other rules still run.
  core.battlePassEntity()->ReplaceBattlePassExpirationDate(now.AddDays(7));
  core.ReplacePlusMembershipExpirationTime(now.AddSeconds(-1));
  EXPECT_THAT(Kinds(WaitingReminders(core, now)), ElementsAre(UnclaimedBattlePassReward, UnclaimedDailyReward,
                                                              UnclaimedPlusTicket, UnOpenedLootBox, WeeklyChallenge));
}

// An end less than a day away reads 0 days; each language counts the days in the form its number takes.
TEST(ReminderTexts, AnEndCountsItsWholeDaysInTheFormOfItsNumber) {
  struct Case {
    TutorialNotificationType kind;
    int days;
    const char* english;
    const char* russian;
  };
  for (const Case& test : {
           Case{ExpiringBattlePass, 0, "Current Festival event ends in: 0 days!",
                "Текущее событие Фестиваля заканчивается через: 0 дней!"},
           Case{ExpiringBattlePass, 2, "Current Festival event ends in: 2 days!",
                "Текущее событие Фестиваля заканчивается через: 2 дня!"},
           Case{ExpiringPlusSubscription, 0, "Your plus subscription ends in: 0 days!",
                "Ваша подписка Plus заканчивается через: 0 дней!"},
           Case{ExpiringPlusSubscription, 1, "Your plus subscription ends in: 1 day!",
                "Ваша подписка Plus заканчивается через: 1 день!"},
       }) {
    const auto words = reminder_texts::RowText(test.kind, test.days);
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(words->en, test.english);
    EXPECT_EQ(words->ru, test.russian);
  }
  // The boxes are loot boxes in every language, as the game was given them.
  const auto boxes = reminder_texts::RowText(UnOpenedLootBox, 0);
  ASSERT_TRUE(boxes.has_value());
  EXPECT_EQ(boxes->es, "¡Tienes cajas de botín sin abrir!");
  EXPECT_EQ(boxes->ar, "لديك صناديق نهب غير مفتوحة!");
}

// The operator's date of Plus is taken a while after the user data that brings it, and the list is built again then.
// The bell counts the days left as the Plus panel does: an end early on the third day from now is 3 days away on both,
// though fewer than three times 24 hours.
TEST_F(RemindersTest, PlusFromTheAccountIsListedWithItsTicketsOnceItArrives) {
  LogIn();
  const QnDateTime third_day = QnDateTime::Now().AddDays(3);
  const QnDateTime end(third_day.Year, third_day.Month, third_day.Day, 0, 0, 1);
  server_.Admin({"data", "set", OwnId(), "PlusDate", end.ToNewString()});
  LogIn();
  ASSERT_TRUE(game().WaitUntil([] { return Core().hasPlusMembershipExpirationTime(); }, 5));
  game().Wait(1.5);
  EXPECT_THAT(Listed(), testing::IsSupersetOf({UnclaimedPlusTicket, ExpiringPlusSubscription}));
  game().Tap("reminders");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Your plus subscription ends in: 3 days!"));
  game().Back();
  game().Wait(0.5);
  game().Tap("plus");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("3"));
  EXPECT_TRUE(game().Shows("days left"));
}

// A claim takes its row away, and a reward that comes brings one, without waiting for the next user data; a change
// that leaves the list as it was builds nothing, so a closed row stays closed.
TEST_F(RemindersTest, TheListIsBuiltAgainWhenWhatItListsChanges) {
  LogIn();
  ClearWhatWaits(Core());
  Core().ReplaceWeeklyProgress(0);
  game().Wait(1.5);
  ASSERT_EQ(std::ranges::count(Listed(), WeeklyChallenge), 0);
  CoreEntity& quest = Core().CreateEntity();
  quest.AddDailyQuest(7);
  quest.isRewardAvailable(true);
  game().Wait(1.5);
  EXPECT_EQ(std::ranges::count(Listed(), WeeklyChallenge), 1);
  quest.isRewardAvailable(false);
  game().Wait(1.5);
  EXPECT_EQ(std::ranges::count(Listed(), WeeklyChallenge), 0);

  // The Plus slot's reward waits for a player without Plus too, but only Plus claims it: the bell leads to it then.
  ASSERT_FALSE(Core().isPlusAccount());
  CoreEntity& plus_quest = Core().CreateEntity();
  plus_quest.AddDailyQuest(kPlusSlot);
  plus_quest.isRewardAvailable(true);
  game().Wait(1.5);
  EXPECT_EQ(std::ranges::count(Listed(), WeeklyChallenge), 0);
  Core().isPlusAccount(true);
  game().Wait(1.5);
  EXPECT_EQ(std::ranges::count(Listed(), WeeklyChallenge), 1);
  plus_quest.isRewardAvailable(false);

  Core().ReplaceNumberOfOwnedLootBoxes(0, 1);
  game().Wait(1.5);
  ASSERT_EQ(std::ranges::count(Listed(), UnOpenedLootBox), 1);
  for (CoreEntity& reminder : Core().GetGroup(CoreMatcher::YouHaveNewRedDotNotification)) {
    if (reminder.youHaveNewRedDotNotification().Type == UnOpenedLootBox) reminder.isCoreDestroyed(true);
  }
  Core().ReplaceNumberOfOwnedLootBoxes(0, 2);
  game().Wait(1.5);
  EXPECT_EQ(std::ranges::count(Listed(), UnOpenedLootBox), 0);
}

// User data that comes twice within the second lists every reminder once, and each row leads where its thing is
// done and goes.
TEST_F(RemindersTest, UserDataTwiceListsEachReminderOnceAndARowLeadsThereAndGoes) {
  LogIn();
  CoreEntity& backend = *Core().backendEntity();
  const auto data = backend.playfabUserData().value;
  backend.ReplacePlayfabUserData(data);
  game().Wait(0.5);
  backend.ReplacePlayfabUserData(data);
  game().Wait(0.2);
  Core().isDailyReward(true);
  Core().ReplaceNumberOfOwnedLootBoxes(0, 1);
  // Plus's arrival builds the list again, a second later.
  Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(6));
  game().Wait(1.5);

  const std::vector<TutorialNotificationType> waiting = Kinds(WaitingReminders(Core(), QnDateTime::Now()));
  ASSERT_THAT(waiting, testing::IsSupersetOf({UnclaimedDailyReward, UnOpenedLootBox, ExpiringPlusSubscription}));
  EXPECT_EQ(Listed(), waiting);
  EXPECT_EQ(Core().numberOfRedDotNotification().Value, static_cast<int>(waiting.size()));
  game().Tap("reminders");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Your plus subscription ends in: 6 days!"));
  EXPECT_TRUE(game().Shows("You have un-opened loot boxes!"));

  const std::pair<TutorialNotificationType, int> to_the_shop[] = {{UnOpenedLootBox, 8}, {ExpiringPlusSubscription, 1}};
  for (const auto& [kind, tab] : to_the_shop) {
    const std::string row = "reminder:" + std::to_string(static_cast<int>(kind));
    if (!game().CanTap(row)) game().Tap("reminders");
    game().Tap(row);
    game().Wait(1);
    EXPECT_TRUE(game().CanTap("shop:back")) << row;
    EXPECT_EQ(MarketsView::instance->currentPanel, tab) << row;
    game().Tap("shop:back");
    game().Wait(1);
    game().Tap("reminders");
    game().Wait(0.5);
    EXPECT_FALSE(game().CanTap(row));
  }

  // The daily reward is taken on the menu, at which a hand points for a few seconds.
  game().Tap("reminder:2");
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("reminders:close"));
  EXPECT_THAT(PicturesInSight("icons/point"), ElementsAre("icons/point"));
  game().Wait(4);
  EXPECT_THAT(PicturesInSight("icons/point"), IsEmpty());
  EXPECT_EQ(Core().numberOfRedDotNotification().Value, static_cast<int>(waiting.size()) - 3);
  EXPECT_EQ(std::ranges::count(Listed(), UnclaimedDailyReward), 0);

  // Closed rows come back at the next rebuild while their rules hold.
  backend.ReplacePlayfabUserData(data);
  game().Wait(0.2);
  Core().isDailyReward(true);
  game().Wait(1);
  EXPECT_EQ(std::ranges::count(Listed(), UnclaimedDailyReward), 1);
}

}  // namespace reminders_test
}  // namespace dicehaven
