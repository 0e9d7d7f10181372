#include "meta/economy/plus/plus_membership.h"

#include <algorithm>

#include "app/prefs_keys.h"
#include "backend/server_test.h"
#include "engine/prefs.h"
#include "meta/economy/plus/plus_texts.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace plus_membership_test {

constexpr const char* kExpiryKey = PrefsKeys::GetPlusMemberShipExpirationDate();
constexpr int kPlusAvatar = 22;

int DaysLeft() { return Core().plusMembershipExpirationTime().ExpirationDate.DaysBetween(QnDateTime::Now()); }

void Extend(std::initializer_list<int> days) {
  for (const int each : days) Core().CreateEntity().AddBoughtPlusMemberShip(each);
}

class PlusMembershipTest : public GameTest {
 protected:
  void LaunchWithStored(const std::map<std::string, std::string>& stored) {
    EditStoredSettings([&] {
      Prefs::DeleteAll();
      for (const auto& [key, value] : stored) Prefs::SetString(key, value);
    });
    LaunchToMenu().Wait(0.5);
  }
  void LaunchAsMember() { LaunchWithStored({{kExpiryKey, QnDateTime::DeviceTime().AddDays(10).ToNewString()}}); }

  void Load(const std::map<std::string, UserDataRecord>& data) {
    Core().backendEntity()->ReplacePlayfabUserData(data);
    game().Frame();
  }
  // Loads, lets the date come, and gives the steps that the load logged.
  std::vector<std::string> StepsOfLoad(const std::map<std::string, UserDataRecord>& data) {
    const LogLines log;
    Load(data);
    game().Wait(2.1);
    return log.Starting("comes remove");
  }

  static bool OwnsPlusAvatar() {
    for (const CoreEntity& avatar : Core().GetGroup(CoreMatcher::Avatar)) {
      if (avatar.avatar().Index == kPlusAvatar) return avatar.isUnlocked();
    }
    throw std::logic_error("no Plus avatar");
  }
};

TEST_F(PlusMembershipTest, TheStoredExpiryHoldsOnlyWhileItLiesAhead) {
  struct Case {
    std::string stored;
    std::optional<int> days_left;
  };
  const QnDateTime now = QnDateTime::DeviceTime();
  for (const Case& test : {Case{now.AddDays(3).ToNewString(), 3},
                           {now.AddMinutes(-1).ToNewString(), std::nullopt},
                           {"QnDateTime", 30},
                           {"soon", std::nullopt}}) {
    LaunchWithStored({{kExpiryKey, test.stored}});
    EXPECT_EQ(Core().isPlusAccount(), test.days_left.has_value()) << test.stored;
    EXPECT_EQ(Prefs::HasKey(kExpiryKey), test.days_left.has_value()) << test.stored;
    if (test.days_left) {
      EXPECT_EQ(DaysLeft(), *test.days_left) << test.stored;
    }
  }
}

TEST_F(PlusMembershipTest, DaysGoOnTheLaterOfNowAndTheExpiry) {
  LaunchToMenu().Wait(0.5);
  EXPECT_FALSE(Core().isPlusAccount());
  Extend({7, 7});
  game().Frame();
  EXPECT_TRUE(Core().isPlusAccount());
  EXPECT_EQ(DaysLeft(), 14);
  EXPECT_EQ(Prefs::GetString(kExpiryKey), Core().plusMembershipExpirationTime().ExpirationDate.ToNewString());

  // A membership that lapsed while the game ran starts again from today.
  Core().ReplacePlusMembershipExpirationTime(QnDateTime::Now().AddDays(-3));
  game().Frame();
  Extend({7});
  game().Frame();
  EXPECT_EQ(DaysLeft(), 7);
}

TEST_F(PlusMembershipTest, TheUserDataTakesPlusAwayOrBringsALaterExpiry) {
  options.settings.debug = true;
  LaunchToMenu().Wait(0.5);
  const auto in_days = [](int days) { return UserDataRecord{QnDateTime::Now().AddDays(days).ToNewString()}; };
  using testing::ElementsAre;

  EXPECT_THAT(StepsOfLoad({{"PlusDate", in_days(10)}}),
              ElementsAre("comes remove 2", "comes remove 3", "comes remove 4"));
  EXPECT_EQ(DaysLeft(), 10);
  // Later than now is enough, even where the device held a later date.
  StepsOfLoad({{"PlusDate", in_days(3)}});
  EXPECT_EQ(DaysLeft(), 3);
  for (const char* unusable : {"-", "2020-01-01 00:00:00", "tomorrow"}) {
    EXPECT_THAT(StepsOfLoad({{"PlusDate", {unusable}}}), ElementsAre("comes remove 2", "comes remove 3")) << unusable;
    EXPECT_EQ(DaysLeft(), 3) << unusable;
  }
  EXPECT_THAT(StepsOfLoad({}), ElementsAre("comes remove 2"));

  EXPECT_THAT(StepsOfLoad({{"RemovePlus", {"x"}}, {"PlusDate", in_days(20)}}), ElementsAre("comes remove 1"));
  EXPECT_FALSE(Core().isPlusAccount());
  EXPECT_FALSE(Core().hasPlusMembershipExpirationTime());
  EXPECT_FALSE(Prefs::HasKey(kExpiryKey));
}

// The account's older date would undo an extension that it has not taken yet, as after a game ended before the
// upload was answered: the device's wins, and is sent again.
TEST_F(PlusMembershipTest, AnExtensionTheAccountHasNotTakenWinsOverTheLoadsDate) {
  LaunchToMenu().Wait(0.5);
  Extend({7});
  game().Frame();
  EXPECT_TRUE(Prefs::HasKey("Unsent_PlusDate"));
  LaunchToMenu().Wait(0.5);
  Load({{"PlusDate", {QnDateTime::Now().AddDays(3).ToNewString()}}});
  game().Wait(2.1);
  EXPECT_EQ(DaysLeft(), 7);
  EXPECT_TRUE(Prefs::HasKey("Unsent_PlusDate"));
}

// A load's date comes a little after it; days that came meanwhile, as with a gift, stand.
TEST_F(PlusMembershipTest, DaysThatComeBetweenALoadAndItsDateStand) {
  LaunchToMenu().Wait(0.5);
  Load({{"PlusDate", {QnDateTime::Now().AddDays(3).ToNewString()}}});
  Extend({7});
  game().Frame();
  // As once the account has taken the extension.
  Prefs::DeleteKey("Unsent_PlusDate");
  game().Wait(2.1);
  EXPECT_EQ(DaysLeft(), 7);
}

// Gifts received by an account that never bought anything take Plus away, but the load's own date gives it back.
TEST_F(PlusMembershipTest, ManyGiftsWithoutAPurchaseTakePlusAwayUntilTheLoadsDate) {
  options.settings.debug = true;
  for (const int gifts : {3, 4}) {
    LaunchAsMember();
    Core().ReplaceMyReceivedGifts(gifts);
    const LogLines log;
    Load({{"PlusDate", {QnDateTime::Now().AddDays(5).ToNewString()}}});
    EXPECT_EQ(Core().isPlusAccount(), gifts == 3);
    EXPECT_EQ(log.Has(LogLevel::Info, "comes remove 5"), gifts == 4);
    game().Wait(2.1);
    EXPECT_TRUE(Core().isPlusAccount());
    EXPECT_EQ(DaysLeft(), 5);
  }
}

TEST_F(PlusMembershipTest, TheDailyTicketsComeBackOnAnotherDateWhateverTheDayOfTheMonth) {
  options.start_time = std::chrono::sys_days(std::chrono::year(2026) / 12 / 5) + std::chrono::hours(12);
  struct Case {
    std::string day, date;
    bool offered;
  };
  for (const Case& test :
       {Case{"5", "2026-11-05", true}, {"5", "2026-12-05", false}, {"5", "", false}, {"4", "2026-12-04", true}}) {
    std::map<std::string, std::string> stored = {{kExpiryKey, "2026-12-20 00:00:00"},
                                                 {"PlusDailyTicketConsumed", test.day}};
    if (!test.date.empty()) stored["PlusDailyTicketConsumedDate"] = test.date;
    LaunchWithStored(stored);
    EXPECT_EQ(Core().isPlusDailyTicket(), test.offered) << test.day << " " << test.date;
  }
}

TEST_F(PlusMembershipTest, PlusItemsAreOwnedOnlyWhilePlusLasts) {
  LaunchAsMember();
  EXPECT_TRUE(OwnsPlusAvatar());
  LaunchWithStored({{PrefsKeys::GetOwnedAvatarsKey(), std::to_string(kPlusAvatar)}});
  game().Wait(0.5);
  EXPECT_FALSE(OwnsPlusAvatar());
}

TEST_F(PlusMembershipTest, ATakeWithoutTheBackendSaysSoAndLeavesNoCover) {
  LaunchAsMember();
  game().Tap("plus");
  game().Wait(1);
  game().Tap("plus:ticket");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows(plus_texts::kTicketNoConnection.en));
  EXPECT_FALSE(Core().isGlobalLoading());
  game().Tap("plus:gift");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows(plus_texts::kGiftNoConnection.en));
  EXPECT_FALSE(Core().isGlobalLoading());
}

class PlusPerksTest : public ServerTest {
 protected:
  std::string Record(const std::string& key) { return server_.Admin({"data", "get", OwnId(), key}); }
  void TapAndWait(const std::string& control) {
    game().Tap(control);
    ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }, 5));
    game().Wait(0.2);
  }
};

// The account has the last word: an expiry that the operator set is not undone by the older one that a device holds.
TEST_F(PlusPerksTest, AnExpiryTheOperatorSetOutlastsTheDevicesOlderOne) {
  LogIn();
  Extend({7});
  const std::string device = QnDateTime::Now().AddDays(7).ToNewString();
  ASSERT_TRUE(game().WaitUntil([&] { return Record("PlusDate").substr(0, 10) == device.substr(0, 10); }, 5));
  const std::string operators = QnDateTime::Now().AddDays(30).ToNewString();
  server_.Admin({"data", "set", OwnId(), "PlusDate", operators});
  for (int start = 0; start < 2; ++start) {
    LogIn();
    game().Wait(3);
    EXPECT_EQ(Record("PlusDate"), operators) << start;
    EXPECT_EQ(DaysLeft(), 30) << start;
  }
}

TEST_F(PlusPerksTest, AMemberTakesTheDaysTicketsAndTheGiftOnce) {
  LogIn();
  Extend({7});
  game().Wait(1);
  game().Tap("plus");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("7") && game().Shows("days left"));
  const std::string expiry = Core().plusMembershipExpirationTime().ExpirationDate.ToNewString();
  EXPECT_EQ(Record("PlusDate"), expiry);

  const int tickets = Core().ticket().Value;
  TapAndWait("plus:ticket");
  const int bonus = Core().ticket().Value - tickets;
  EXPECT_GE(bonus, 5);
  EXPECT_LE(bonus, 15);
  EXPECT_TRUE(game().Shows("+" + std::to_string(bonus)));
  EXPECT_EQ(Record("PlusDailyTicketConsumedDate"), QnDateTime::Now().ToNewString().substr(0, 10));
  // The same click twice in one frame, and once more later: nothing more is paid.
  Core().CreateEntity().isOnPlusDailyTicketClicked(true);
  TapAndWait("plus:ticket");
  EXPECT_TRUE(game().Shows(plus_texts::kTicketAlreadyTaken.en));
  EXPECT_EQ(Core().ticket().Value, tickets + bonus);

  TapAndWait("plus:gift");
  EXPECT_EQ(Record("PlusGiftConsumed"), expiry);
  // The word that the gift is in hand opens over the panel, which steps out of sight, title and close, until it
  // closes: one dialog shows at a time.
  game().Wait(0.5);
  EXPECT_TRUE(game().CanTap("giftBought:accept"));
  EXPECT_FALSE(game().Shows("Plus"));
  EXPECT_FALSE(game().CanTap("plus:close"));
  EXPECT_EQ(std::ranges::count(game().Texts(), "A gift to give"), 1);
  game().Tap("giftBought:accept");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Plus"));
  EXPECT_TRUE(game().CanTap("plus:close"));
  TapAndWait("plus:gift");
  EXPECT_TRUE(game().Shows(plus_texts::kGiftAlreadyTaken.en));
}

}  // namespace plus_membership_test
}  // namespace dicehaven
