/*
 * Tests the daily reward and the credit videos at two levels. Plain tests call the rules in
 * daily:: with a fixed time, so they need neither a game nor a server. The fixture tests run the
 * game against a test server: they write the time of the last collection into the player's data,
 * enter the menu so that the game judges it afresh, and then compare coins, tickets and flags
 * before and after a tap. The reward is either due or counting down, and that state decides what
 * the menu button and the dialog for a player short of coins offer.
 */
#include "ads/advertisement_service.h"
#include "app/prefs_keys.h"
#include "backend/server_test.h"
#include "engine/prefs.h"
#include "kit/shell_texts.h"
#include "meta/economy/daily/daily_reward_views.h"
#include "meta/economy/daily/daily_rules.h"
#include "meta/economy/daily/daily_texts.h"

namespace dicehaven {
namespace daily_reward_test {

using daily::CountdownDigits;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Optional;
using testing::StartsWith;

// The tests of the running game expect these same amounts as literals and never pass this table
// in, so a change of the amounts has to be made in both places.
const std::vector<int> kShopTable = {200, 250, 300, 350, 400, 450, 500};
// Noon lies twelve hours from either midnight, so the tests below can place a record on this day
// or the day before without touching the real clock.
const QnDateTime kNoon(2026, 12, 29, 12, 0, 0);

TEST(DailyRewardRules, TheTablePaysInTurnAndItsLastValueForEver) {
  std::vector<int> paid;
  // The second argument is how many rewards were taken before, and serves as the index: 0 pays 200
  // and 6 pays 500. From 7 on the index is past the end and the last entry is paid.
  for (int collected = 0; collected < 10; ++collected) paid.push_back(daily::RewardValue(kShopTable, collected));
  EXPECT_THAT(paid, ElementsAre(200, 250, 300, 350, 400, 450, 500, 500, 500, 500));
  EXPECT_THAT(daily::RewardValue({7, 8, 9}, 1), 8);
}

// The raise is a twentieth of the base for each video already seen, not compounded: with 1 chance
// left four have been seen, so 200 becomes 200 + 4 * 10 = 240.
TEST(DailyRewardRules, EachCreditVideoOfTheDayPaysATwentiethMore) {
  std::vector<int> at_200, at_1000;
  for (int chances = 5; chances >= 1; --chances) {
    at_200.push_back(daily::CreditVideoValue(200, chances, kShopTable));
    at_1000.push_back(daily::CreditVideoValue(1000, chances, kShopTable));
  }
  EXPECT_THAT(at_200, ElementsAre(200, 210, 220, 230, 240));
  EXPECT_THAT(at_1000, ElementsAre(1000, 1050, 1100, 1150, 1200));
  // The first entry is paid plain here: with 3 chances left a base of 200 would otherwise have
  // grown to 220.
  EXPECT_EQ(daily::CreditVideoValue(std::nullopt, 3, kShopTable), 200) << "without a reward value, the first entry";
}

TEST(DailyRewardRules, TheStoredChancesHoldForTheDayTheyWereWritten) {
  // Parses and judges in one step, as an unreadable text gives no record and no record means the
  // full five chances.
  const auto today = [](std::string_view text) {
    return daily::ChancesToday(daily::CreditVideoRecord::Parse(text, kNoon), kNoon);
  };
  // This record is only twelve hours and a second old at noon, so it is the calendar day that ends
  // it and not its age.
  EXPECT_EQ(today("2_2026-12-28 23:59:59"), 5) << "yesterday's";
  EXPECT_EQ(today("2_2026-12-29 00:00:01"), 2);
  // This word in the place of the date counts as today, while other words, such as "soon" below,
  // make the whole record unreadable.
  EXPECT_EQ(today("2_QnDateTime"), 2);
  for (const char* unreadable : {"", "2", "two_2026-12-29 00:00:01", "2_soon", "2_2026-12-29 00:00:01_x"}) {
    EXPECT_EQ(daily::CreditVideoRecord::Parse(unreadable, kNoon), std::nullopt) << unreadable;
    EXPECT_EQ(today(unreadable), 5) << unreadable;
  }
  // What is written must read back as the same number of chances, or a restart on the same day
  // would change what the player has left.
  const daily::CreditVideoRecord written{3, kNoon};
  EXPECT_EQ(written.ToString(), "3_2026-12-29 12:00:00");
  EXPECT_EQ(today(written.ToString()), 3);
}

TEST(DailyRewardRules, TheRewardReturnsAWaitingPeriodAfterTheLastAndAnUnreadableRecordIsNone) {
  // The 24 is the waiting period in hours. An empty result means that nothing is left to wait for
  // and the reward is due.
  const auto until = [](std::optional<std::string> last) { return daily::SecondsUntilReward(last, 24, kNoon); };
  EXPECT_THAT(until(kNoon.AddMinutes(-1).ToNewString()), Optional(23 * 3600 + 59 * 60));
  EXPECT_EQ(until(kNoon.AddHours(-24).ToNewString()), std::nullopt) << "exactly a waiting period old";
  EXPECT_EQ(until(std::nullopt), std::nullopt);
  // A time without a date is unreadable too, and makes the reward due instead of starting a
  // countdown.
  for (const char* unreadable : {"", "-", "tomorrow", "12:00"})
    EXPECT_EQ(until(unreadable), std::nullopt) << unreadable;
}

TEST(DailyRewardRules, TheCountdownShowsHoursMinutesAndSecondsInTwoDigitsEach) {
  // 3725.5 seconds are 1 hour, 2 minutes and 5.5 seconds; the fraction is dropped. The 10 is the
  // number of digit pictures, so 100 hours, whose tens digit would be 10, give no digits at all.
  EXPECT_THAT(CountdownDigits(3725.5f, 10), Optional(ElementsAreArray({0, 1, 0, 2, 0, 5})));
  EXPECT_THAT(CountdownDigits(23 * 3600 + 59 * 60, 10), Optional(ElementsAreArray({2, 3, 5, 9, 0, 0})));
  EXPECT_THAT(CountdownDigits(-0.2f, 10), Optional(ElementsAreArray({0, 0, 0, 0, 0, 0})));
  EXPECT_EQ(CountdownDigits(100 * 3600, 10), std::nullopt) << "no picture for a tens digit of 10";
  EXPECT_EQ(daily::CountdownText(3725.5f), "01:02:05");
  EXPECT_EQ(daily::CountdownText(-0.2f), "00:00:00");
}

// The real game, its backend and its ad layer.
class DailyRewardTest : public ServerTest {
 protected:
  DailyRewardTest() { options.settings.ads.server = Settings::Defaults().ads.server; }

  // A Plus member is spared the interstitial that each entry to the menu would show. Plus's achievement is taken as won
  // already, as its pop-up would cover the menu for some seconds.
  void LogIn() {
    ServerTest::LogIn();
    // The achievement has to be stored as granted before the membership begins, otherwise its
    // pop-up would follow from the next line.
    Prefs::SetString(PrefsKeys::GetGrantedAchKey(22), QnDateTime::Now().ToNewString());
    Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(30));
  }

  // Writes to the server behind the game's back, so the tests follow it with EnterMenu, which
  // makes the game look again.
  void SetLastCollection(const QnDateTime& when) {
    server_.Admin({"data", "set", OwnId(), "NewDailyReward", when.ToNewString()});
  }
  // As the player comes back to the main menu.
  void EnterMenu() {
    // The flag has to be seen off for a frame, as setting it while it is already on would be no
    // entry. The wait then ends on either answer, due or counting down, and the caller checks
    // which one came.
    Core().isOnMainMenu(false);
    game().Frame();
    Core().isOnMainMenu(true);
    game().Frame();
    ASSERT_TRUE(game().WaitUntil([] { return Core().isDailyReward() || Core().isDailyRewardRemainingTime(); }, 5));
  }
  static int Coins() { return Core().credit().Value; }
  static int Tickets() { return Core().ticket().Value; }
  std::string StoredRecord() { return server_.Admin({"data", "get", OwnId()}); }
};

TEST_F(DailyRewardTest, ARecordAMinuteOldCountsDownFromAlmostADayAndADayOldOneIsDue) {
  LogIn();
  ASSERT_TRUE(Core().isDailyReward()) << "a new player's first reward is due";

  SetLastCollection(QnDateTime::Now().AddMinutes(-1));
  EnterMenu();
  ASSERT_TRUE(Core().isDailyRewardRemainingTime());
  EXPECT_FALSE(Core().isDailyReward());
  // What is left is a day less the minute, less however long the machine took since: a busy one takes seconds.
  const float left = Core().dailyRewardRemainingTimeEntity()->decreasingTimerCore().Value;
  // The bounds are 86,341 and 86,280 seconds: one second of slack above, and a minute for a slow
  // machine below.
  EXPECT_LE(left, 23 * 3600 + 59 * 60 + 1);
  EXPECT_GE(left, 23 * 3600 + 58 * 60);

  SetLastCollection(QnDateTime::Now().AddHours(-24));
  EnterMenu();
  EXPECT_TRUE(Core().isDailyReward());

  server_.Admin({"data", "set", OwnId(), "NewDailyReward", "-"});
  EnterMenu();
  EXPECT_TRUE(Core().isDailyReward()) << "an unreadable record is none, not now";
}

TEST_F(DailyRewardTest, EachRewardPaysTheNextValueOfTheTableAndTheLastOneOnceItEnds) {
  LogIn();
  std::vector<int> paid;
  for (int reward = 0; reward < 8; ++reward) {
    // Two days are more than the waiting period, so the reward is due in every round. The gap does
    // not set the player back to the first value.
    SetLastCollection(QnDateTime::Now().AddDays(-2));
    EnterMenu();
    const int before = Coins();
    game().Tap("dailyReward");
    ASSERT_TRUE(game().WaitUntil([&] { return Coins() != before; }, 5)) << "reward " << reward;
    // The wait above ends at the first change of the coins. Half a second more lets a second
    // payment land as well, which would then show as a wrong amount.
    game().Wait(0.5);
    paid.push_back(Coins() - before);
    EXPECT_FALSE(Core().isDailyReward());
  }
  EXPECT_THAT(paid, ElementsAre(200, 250, 300, 350, 400, 450, 500, 500));
  // The count keeps rising past the seven entries of the table, while the value stays at the last
  // one.
  EXPECT_EQ(Core().numberOfCollectedDailyRewards().Value, 8);
  EXPECT_EQ(Core().currentValueOfDailyReward().Value, 500);
}

// The cover is shown at the end of the frame, so a second tap in the tap's own frame once paid twice.
TEST_F(DailyRewardTest, TwoTakesInOneFramePayOnce) {
  LogIn();
  ASSERT_TRUE(Core().isDailyReward());
  const int before = Coins();
  // The view is called directly so that no frame passes between the two takes.
  DailyRewardView::instance->CollectDailyReward();
  DailyRewardView::instance->CollectDailyReward();
  game().Wait(3);
  EXPECT_EQ(Coins(), before + 200);
  EXPECT_EQ(Core().numberOfCollectedDailyRewards().Value, 1);
  EXPECT_FALSE(Core().isGlobalLoading());
}

// Logged out, the write would never be answered and the cover would stay for ever.
TEST_F(DailyRewardTest, ATakeWithoutALoginSaysSoAndLeavesNoCover) {
  server_.Stop();
  LaunchToMenu();
  // Both flags are set by hand, as no server is there to lead to them. With the reward due and the
  // internet reported as available, the take gets as far as the missing login.
  Core().isInternetAvailable(true);
  Core().isDailyReward(true);
  const int before = Coins();
  DailyRewardView::instance->CollectDailyReward();
  game().Wait(1);
  EXPECT_FALSE(Core().isGlobalLoading());
  EXPECT_TRUE(game().Shows(daily_texts::kInternetProblem.en));
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(Core().isDailyReward()) << "it can be taken once the login is back";
}

// The day's videos are spent, and the shop sells no coins: the dialog's button is the daily reward.
TEST_F(DailyRewardTest, APlayerShortOfCoinsSeesTheRewardsCountdownAndTakesItWhenDue) {
  // The count of five holds only together with today's number, and both must be stored before the
  // game starts and reads them.
  EditStoredSettings([] {
    Prefs::SetInt(PrefsKeys::LastDayDailyVideoShownKey(), QnDateTime::Now().DayOfYear());
    Prefs::SetInt(PrefsKeys::NumberOfDailyVideoClaimedKey(), 5);
    Prefs::SetInt("Credit", 0);
  });
  LogIn();
  const auto short_of_coins = [this] {
    game().Tap("table:1");
    game().WaitFor("coins:reward", 2);
    // The button for closing the video slots must be absent: it would mean that the slots were
    // offered in place of the reward.
    EXPECT_TRUE(game().Shows(kNotEnoughCoins.en));
    EXPECT_FALSE(game().CanTap("videos:close"));
  };

  SetLastCollection(QnDateTime::Now().AddMinutes(-1));
  EnterMenu();
  short_of_coins();
  // A day less the minute is 23:59:00, and the time since then brings it below that. The seconds
  // are left open, as they depend on the speed of the machine.
  EXPECT_THAT(game().Texts(), Contains(StartsWith("Next reward in 23:58:")));
  game().Wait(1.5);
  EXPECT_THAT(game().Texts(), Contains(StartsWith("Next reward in 23:58:"))) << "it counts";
  // A tap during the countdown must pay nothing, which the unchanged 0 coins show.
  game().Tap("coins:reward");
  game().Wait(1);
  EXPECT_FALSE(game().CanTap("coins:reward"));
  EXPECT_EQ(Coins(), 0);

  SetLastCollection(QnDateTime::Now().AddHours(-24));
  EnterMenu();
  short_of_coins();
  EXPECT_TRUE(game().Shows("Take the daily reward"));
  game().Tap("coins:reward");
  ASSERT_TRUE(game().WaitUntil([] { return Coins() == 200; }, 5));
  EXPECT_FALSE(game().CanTap("coins:reward"));

  // Its countdown starts at the next entry to the menu.
  Core().CreateEntity().AddIncreaseCredit(-200);
  // Taking the 200 back leaves the player at 0 again, so the same table brings up the dialog.
  // EnterMenu is not called, hence "Collected" and no countdown.
  game().Wait(1);
  short_of_coins();
  EXPECT_TRUE(game().Shows("Collected"));
}

TEST_F(DailyRewardTest, FiveCreditVideosPayMoreEachAndATicketThenTheButtonIsOff) {
  LogIn();
  // With a reward collected just now, the button on the menu leads to the video instead of paying.
  SetLastCollection(QnDateTime::Now());
  EnterMenu();
  game().Tap("dailyReward");
  game().WaitFor("dailyVideoEnglish:watch", 5);
  std::vector<int> coins;
  for (int video = 0; video < 5; ++video) {
    const int coins_before = Coins();
    const int tickets_before = Tickets();
    game().Tap("dailyVideoEnglish:watch");
    game().WaitFor("ad:close", 30);
    // The close button can appear before the clip is over, so the clip is given time to play out
    // and earn its reward before it is closed.
    game().Wait(20);
    game().Tap("ad:close");
    ASSERT_TRUE(game().WaitUntil([&] { return Coins() != coins_before; }, 5)) << "video " << video;
    // The wait above watches the coins alone; this one leaves time for the ticket.
    game().Wait(1);
    coins.push_back(Coins() - coins_before);
    EXPECT_EQ(Tickets(), tickets_before + 1);
  }
  EXPECT_THAT(coins, ElementsAre(200, 210, 220, 230, 240));
  EXPECT_EQ(Core().dailyCreditVideo().RemainingChances, 0);
  EXPECT_FALSE(game().CanTap("dailyVideoEnglish:watch"));

  // Nothing plays or pays below zero, whatever still calls.
  AdvertisementService::instance->ShowDailyCreditVideo();
  AdvertisementService::PayDailyCreditVideo();
  game().Wait(2);
  EXPECT_EQ(Core().dailyCreditVideo().RemainingChances, 0);
  EXPECT_FALSE(game().CanTap("ad:close"));
}

}  // namespace daily_reward_test
}  // namespace dicehaven
