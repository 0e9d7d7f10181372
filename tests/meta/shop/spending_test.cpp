#include <chrono>
#include <nlohmann/json.hpp>

#include "backend/server_test.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/device.h"
#include "meta/economy/economy_texts.h"
#include "meta/economy/vouchers/voucher_counts.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/once_a_day.h"
#include "meta/shop/shop_products.h"
#include "meta/shop/spending_texts.h"

namespace dicehaven {
namespace spending_test {

using testing::Contains;
using testing::Not;

MarketsService& Shop() { return *MarketsService::instance; }
// The card that sells three tickets for coins.
int TicketCardId() {
  for (const ShopProduct* card : Shop().TicketProducts) {
    if (card->Tickets == 3) return card->Id;
  }
  return -1;
}
int Coins() { return Core().credit().Value; }
int Tickets() { return Core().ticket().Value; }

// Runs frames until the spending on its way has ended.
void Settle(Driver& game) {
  ASSERT_TRUE(game.WaitUntil([] { return !Core().isGlobalLoading(); }, 5));
  game.Wait(0.2);
}

// The parameters of each analytics event of coins spent so far.
std::vector<std::string> SpentCoins() {
  std::vector<std::string> spent;
  for (const std::string& line :
       SplitSkippingEmpty(ReadFile(Device::ProfilePath("analytics.jsonl")).value_or(""), "\n")) {
    const auto event = nlohmann::json::parse(line);
    if (event["name"] == "SpentCoin") spent.push_back(event["parameters"].dump());
  }
  return spent;
}

// The server's clock is put at the next 08:30 UTC, which is noon on the game clock, so that a test that stays in one
// day does not meet a midnight.
TestServer::Words AtNoon() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  auto noon = floor<days>(now) + hours(8) + minutes(30);
  if (noon < now) noon += days(1);
  return {"--clock-offset", std::to_string((noon - now).count())};
}

class SpendingTest : public ServerTest {
 protected:
  SpendingTest() : ServerTest(AtNoon()) {}

  std::string Statistic(const std::string& name) { return server_.Admin({"stat", "get", OwnId(), name}); }

  // The backend holds these at the login, and the device takes them.
  void LogInHolding(int coins, int tickets) {
    LogIn();
    const std::string id = OwnId();
    Quit();
    server_.Admin({"stat", "set", id, "Credit", std::to_string(coins)});
    server_.Admin({"stat", "set", id, "Ticket", std::to_string(tickets)});
    LogIn();
    ASSERT_EQ(Coins(), coins);
    ASSERT_EQ(Tickets(), tickets);
  }

  int grants_ = 0;
  std::function<void()> grant_ = [this] { ++grants_; };
};

TEST_F(SpendingTest, CoinsAreTakenOnTheBackendBeforeTheGrantAndOneCoinShortIsRefused) {
  LogInHolding(1500, 0);
  Shop().PurchaseItemFromPlayfabWithCredit(grant_, 1500, "Box");
  // One spending of coins at a time.
  Shop().PurchaseItemFromPlayfabWithCredit([] { FAIL() << "a second spending ran"; }, 1, "Box");
  EXPECT_TRUE(Core().isGlobalLoading());
  Settle(game());
  EXPECT_EQ(grants_, 1);
  EXPECT_EQ(Statistic("Credit"), "0");
  EXPECT_EQ(Coins(), 0);
  EXPECT_THAT(SpentCoins(), testing::ElementsAre(R"({"PFPBox":-1500})"));

  server_.Admin({"stat", "set", OwnId(), "Credit", "1499"});
  Shop().PurchaseItemFromPlayfabWithCredit(grant_, 1500, "Box");
  Settle(game());
  EXPECT_EQ(grants_, 1);
  EXPECT_TRUE(game().Shows(spending_texts::kNotEnoughCoins.en));
  EXPECT_EQ(Statistic("Credit"), "1499");
  EXPECT_EQ(SpentCoins().size(), 1);
}

TEST_F(SpendingTest, TicketsAreTakenOnTheBackendAndEveryEndUncoversTheBattlePass) {
  LogInHolding(1000, 10);
  Core().isBattlePassLoading(true);
  Shop().PurchaseItemFromPlayfabWithTicket(grant_, 4);
  Settle(game());
  EXPECT_EQ(grants_, 1);
  EXPECT_EQ(Statistic("Ticket"), "6");
  EXPECT_EQ(Tickets(), 6);
  EXPECT_FALSE(Core().isBattlePassLoading());

  Core().isBattlePassLoading(true);
  Shop().PurchaseItemFromPlayfabWithTicket(grant_, 7, [] { FAIL() << "a refusal is no failed write"; });
  Settle(game());
  EXPECT_EQ(grants_, 1);
  EXPECT_TRUE(game().Shows(spending_texts::kNotEnoughTickets.en));
  EXPECT_FALSE(Core().isBattlePassLoading());
  EXPECT_EQ(Statistic("Ticket"), "6");
  EXPECT_THAT(SpentCoins(), testing::IsEmpty());
}

// The device uploads its balance now and then; one made while a spending is on its way holds the balance from before
// it, and landing after the spending's write, it would give the price back.
TEST_F(SpendingTest, UploadsWhileASpendingIsOnItsWayDoNotUndoIt) {
  LogInHolding(1000, 10);
  for (const auto& [spend, statistic, left] :
       {std::tuple(std::function([this] { Shop().PurchaseItemFromPlayfabWithTicket(grant_, 4); }), "Ticket", "6"),
        std::tuple(std::function([this] { Shop().PurchaseItemFromPlayfabWithCredit(grant_, 300, "Box"); }), "Credit",
                   "700")}) {
    spend();
    // What the backend held after each frame, each figure once.
    std::vector<std::string> held;
    for (int frame = 0; frame < 300 && (frame < 30 || Core().isGlobalLoading()); ++frame) {
      if (frame % 3 == 0) Core().CreateEntity().isSendPlayfabStatistics(true);
      game().Frame();
      if (const std::string now = Statistic(statistic); held.empty() || held.back() != now) held.push_back(now);
    }
    Settle(game());
    EXPECT_EQ(held.back(), left) << statistic;
    EXPECT_LE(held.size(), 2) << statistic << " went back: " << Join(held, ", ");
  }
  EXPECT_EQ(grants_, 2);
  EXPECT_EQ(Tickets(), 6);
  EXPECT_EQ(Coins(), 700);
}

TEST_F(SpendingTest, TicketsForCoinsAreSoldAtTheirPriceOnceADayOfTheGameClock) {
  LogInHolding(1499, 0);
  Shop().PurchaseTicket(3);
  Settle(game());
  EXPECT_TRUE(game().Shows(spending_texts::kNotEnoughCoins.en));
  EXPECT_EQ(Tickets(), 0);
  // Only a grant marks the day.
  EXPECT_FALSE(BoughtToday("TicketWithCreditDay"));

  server_.Admin({"stat", "set", OwnId(), "Credit", "1500"});
  game().Wait(5);
  Shop().PurchaseTicket(3);
  Settle(game());
  EXPECT_EQ(Statistic("Credit"), "0");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Tickets(), 3);
  EXPECT_THAT(SpentCoins(), testing::ElementsAre(R"({"PFPTicket":-1500})"));
  EXPECT_TRUE(game().Shows(spending_texts::kPurchaseSuccessful.en));
  const std::string today = QnDateTime::Now().ToNewString().substr(0, 10);
  ASSERT_TRUE(Core().hasPurchaseHistory());
  ASSERT_EQ(Core().purchaseHistory().Data.size(), 1);
  EXPECT_EQ(Core().purchaseHistory().Data[0].ShopItemId, TicketCardId());
  EXPECT_THAT(Core().purchaseHistory().Data[0].PurchaseDate, testing::StartsWith(today));

  server_.Admin({"stat", "set", OwnId(), "Credit", "1500"});
  for (const bool restart : {false, true}) {
    if (restart) LogIn();
    game().Wait(5);
    Shop().PurchaseTicket(3);
    game().Wait(0.5);
    EXPECT_TRUE(game().Shows(spending_texts::kOnceADay.en)) << restart;
    EXPECT_FALSE(Core().isGlobalLoading()) << restart;
    EXPECT_EQ(Tickets(), 3) << restart;
  }

  Core().ReplacePlayfabTime(Core().playfabTime().PfabTime.AddDays(1));
  Shop().PurchaseTicket(3);
  Settle(game());
  EXPECT_EQ(Tickets(), 6);
  EXPECT_EQ(Statistic("Credit"), "0");
}

TEST_F(SpendingTest, AWriteTheBackendRefusesGrantsNothingAndACallersActionReplacesTheMessage) {
  LogInHolding(1000, 10);
  // Every storage object is now too big to be written, while reads go on.
  server_.Stop();
  server_.Start({"--bytes-per-object", "1"});
  int failures = 0;
  Core().isBattlePassLoading(true);
  Shop().PurchaseItemFromPlayfabWithTicket(grant_, 4, [&failures] { ++failures; });
  Settle(game());
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(game().Shows(economy_texts::kSendingFailed.en));
  EXPECT_FALSE(Core().isBattlePassLoading());
  EXPECT_EQ(Tickets(), 10);

  Shop().PurchaseItemFromPlayfabWithCredit(grant_, 100, "Box");
  Settle(game());
  EXPECT_TRUE(game().Shows(economy_texts::kSendingFailed.en));
  EXPECT_EQ(grants_, 0);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Statistic("Credit"), "1000");
  EXPECT_EQ(Statistic("Ticket"), "10");
}

TEST_F(SpendingTest, AVoucherRecordThatCannotBeReadSpendsNothing) {
  LogIn();
  server_.Admin({"data", "set", OwnId(), "Vouchers", "4-1-2"});
  Shop().PurchaseItemFromPlayfabWithVoucher(grant_, 1, ProductQuality::Normal);
  Settle(game());
  EXPECT_EQ(grants_, 0);
  EXPECT_TRUE(game().Shows(economy_texts::kReceivingFailed.en));
  EXPECT_EQ(server_.Admin({"data", "get", OwnId(), "Vouchers"}), "4-1-2");
}

// With no backend logged in nothing is asked of it, so nothing would ever answer.
class OfflineSpendingTest : public GameTest {};

TEST_F(OfflineSpendingTest, NothingIsSpentAndOnlyCoinsAndTicketsSaySo) {
  LaunchToMenu();
  int grants = 0;
  const auto grant = [&grants] { ++grants; };
  struct Case {
    const char* currency;
    std::function<void()> spend;
    bool says_so;
    // The battle pass waits for every end of a spending of tickets, this one too.
    bool uncovers_battle_pass;
  };
  for (const Case& test : {
           Case{"vouchers", [&] { Shop().PurchaseItemFromPlayfabWithVoucher(grant, 1, ProductQuality::Normal); }, false,
                false},
           {"coins", [&] { Shop().PurchaseItemFromPlayfabWithCredit(grant, 1, "Box"); }, true, false},
           {"tickets", [&] { Shop().PurchaseItemFromPlayfabWithTicket(grant, 1); }, true, true},
       }) {
    Core().isBattlePassLoading(true);
    test.spend();
    game().Wait(0.5);
    EXPECT_EQ(game().Shows(spending_texts::kNoInternet.en), test.says_so) << test.currency;
    EXPECT_NE(Core().isBattlePassLoading(), test.uncovers_battle_pass) << test.currency;
    EXPECT_FALSE(Core().isGlobalLoading()) << test.currency;
    game().Wait(5);
  }
  EXPECT_EQ(grants, 0);
}

}  // namespace spending_test
}  // namespace dicehaven
