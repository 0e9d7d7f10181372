/*
 * Drives the shop's cards for boxes, vouchers and tickets, from the price they show to what a
 * purchase leaves behind. The server tests log in, put price lists into Core or statistics into
 * the backend, and give the cards time to refresh before a tap. Results are read from the screen,
 * the backend, Prefs and Core. The last test runs without a backend, where the coin box has no
 * price.
 */
#include "app/game_controller.h"
#include "backend/server_test.h"
#include "base/arabic_script.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "meta/economy/vouchers/voucher_counts.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/shop_products.h"
#include "support/bare_clients.h"

namespace dicehaven {
namespace shop_cards_test {

// Needs a running game, as it searches the live list of MarketsService. It throws when the card is
// missing or has no product yet, so the test fails with the id in its message instead of following
// a null pointer.
ShopProduct& Card(int id) {
  for (RevuvirizShopProduct* card : MarketsService::instance->All_Products) {
    if (card->GetId() == id && card->GetShopProduct()) return *card->GetShopProduct();
  }
  throw std::runtime_error("no product card " + std::to_string(id));
}

// The game clock's date, for the rules of the day.
void OnDay(int year, int month, int day) {
  // The date is held by the GameController's instance, so a test that logs in again also sets the
  // day again.
  GameController& switches = *GameController::instance;
  switches.UseFakeDateTime = true;
  switches.FakeDateTime_Year = year;
  switches.FakeDateTime_Month = month;
  switches.FakeDateTime_Day = day;
}

class ShopCardsTest : public ServerTest {
 protected:
  // Gives the control up to 5 seconds to appear, then leaves time for what the tap sets off. Tests
  // pass a wait of 2 for taps that should reach a purchase.
  void Tap(std::string_view control, double wait = 1) {
    game().WaitFor(control, 5);
    game().Tap(control);
    game().Wait(wait);
  }
  void OpenTab(std::string_view tab) {
    Tap("shop");
    Tap(tab);
  }

  std::string Statistic(const std::string& name) { return server_.Admin({"stat", "get", OwnId(), name}); }
  std::string BackendVouchers() { return server_.Admin({"data", "get", OwnId(), VoucherCounts::kKey}); }

  // The purchases recorded so far, whether the history has taken them in yet or not.
  static std::vector<int> Recorded() {
    std::vector<int> ids;
    if (Core().hasPurchaseHistory()) {
      for (const PurchaseHistoryDataPair& record : Core().purchaseHistory().Data) ids.push_back(record.ShopItemId);
    }
    // A purchase starts as a request and is later appended to the history, so reading the requests
    // after the history keeps the ids in the order of purchase.
    for (const CoreEntity& request : Core().GetGroup(CoreMatcher::AppendPurchaseHistory)) {
      ids.push_back(request.appendPurchaseHistory().id);
    }
    return ids;
  }
  static int NormalBoxes() { return Core().numberOfOwnedLootBoxes().Value_Normal; }
};

TEST_F(ShopCardsTest, BoxCardsShowWhatTheyChargeAndStayAsTheListsLeaveThem) {
  LogIn();
  // The fields are id, price, amount, badge, discount and buyable. Card 8 holds 3 boxes, card 12
  // costs 60 tickets and is closed, and card 13 has 15 percent off. The coin price set next takes
  // the place of the list's 9000, hence 12,000 Coins below.
  Core().ReplacePlayfabLootBoxShopData("8,9000,3,True,0,True-12,60,1,False,0,False-13,100,1,True,15,True");
  Core().ReplaceLootboxCreditPrice(12000);
  game().Wait(1.5);
  OpenTab("shop:boxes");
  // The coin box shows the whole price as that of each box, and no badge for no discount.
  for (const char* text :
       {"3 LootBoxes", "Each LootBox: 12,000 Coins", "12,000 Coins", "Price: 60 Tickets", "Closed for now", "15%"}) {
    EXPECT_TRUE(game().Shows(text)) << text;
  }
  EXPECT_FALSE(game().Shows("0%"));
  // A count names its boxes in the form that its language takes after that number.
  EXPECT_EQ(Card(8).MyName.ru, "3 Лутбокса");
  EXPECT_EQ(Card(12).MyName.en, "1 LootBox");
  EXPECT_EQ(Card(12).MyName.tr, "1 Ganimet Kutusu");
  EXPECT_EQ(Card(13).MyName.ar, "1 الصندوق الأسطوري");
  EXPECT_EQ(Card(13).MyName.es, "1 Caja Legendaria");

  // The ticket prices come a second later and open nothing the list has closed.
  Core().ReplaceLootboxTicketPrice(70, 140);
  game().Wait(1.5);
  EXPECT_TRUE(game().Shows("Price: 70 Tickets"));
  EXPECT_TRUE(game().Shows("Price: 140 Tickets"));
  EXPECT_FALSE(Card(12).Buyable);
  Tap("product:12");
  EXPECT_TRUE(game().Shows("This package is temporarily closed from our side."));
  EXPECT_EQ(Statistic("Ticket"), "0");
}

TEST_F(ShopCardsTest, TheVoucherListPricesThePacksAndSkipsWhatItCannotRead) {
  LogIn();
  // Just the record of 300 can be read: 301 has no number for its price, and 302 has neither true
  // nor false for its badge. A record counts whole or not at all, so the good fields of the other
  // two change nothing either.
  Core().ReplacePlayfabVouchersShopData("300,25,2,False,0,True-301,x,3,True,20,True-302,90,6,maybe,25,True");
  game().Wait(0.5);
  OpenTab("shop:currencies");
  EXPECT_TRUE(game().Shows("Common Vouchers ×2"));
  EXPECT_TRUE(game().Shows("Price: 25 Tickets"));
  // The others keep what they had.
  EXPECT_EQ(Card(301).PriceTooman, 50);
  EXPECT_EQ(Card(302).NumberOfVouchers, 6);
}

TEST_F(ShopCardsTest, ATapBeforeTheCountryIsKnownAsksToWaitInEveryLanguage) {
  LogIn();
  OpenTab("shop:currencies");
  // Removing this entity puts the game back to an unknown country while the cards stay filled from
  // the login.
  Core().userIpEntity()->Destroy();
  Tap("product:300");
  EXPECT_TRUE(game().Shows("Error: 149, please wait..."));
  // The Arabic reads from the right, its number in its own digits.
  LanguageService::Pick(GameLanguage::Arabic);
  game().Wait(5);
  Tap("product:300");
  // Arabic is shaped and then reversed before it is shown, so the expected text takes the same two
  // steps in the same order.
  EXPECT_TRUE(game().Shows(ReverseText(Fix("خطأ: ١٤٩، يرجى الانتظار...", GameLanguage::Arabic))));
  EXPECT_EQ(Statistic("Ticket"), "0");
}

TEST_F(ShopCardsTest, TheCoinBoxIsPricedFromTheBoardAndSoldOnceOnItsDate) {
  LogIn();
  const BarePlayer neighbour = BareHttpClient(server_.backend_port()).LogIn("neighbour");
  // Two players with 2,000,000 each make a board worth 4,000,000, the case that the price rule's
  // test puts at 6,000.
  for (const std::string& id : {OwnId(), neighbour.id}) server_.Admin({"stat", "set", id, "Credit", "2000000"});
  Core().ReplaceCredit(2'000'000);
  OnDay(2027, 3, 5);
  // Nothing is loaded before the tab opens, so the price seen next was fetched by opening it.
  EXPECT_FALSE(Card(8).DataLoaded);
  OpenTab("shop:boxes");
  EXPECT_TRUE(game().Shows("6,000 Coins"));

  Tap("product:8", 2);
  EXPECT_EQ(Statistic("Credit"), "1994000");
  EXPECT_EQ(NormalBoxes(), 1);
  EXPECT_THAT(Recorded(), testing::ElementsAre(8));
  // The box's success panel stands over the card until it is closed.
  Tap("purchase:close");
  EXPECT_TRUE(game().Shows("Bought today"));

  Tap("product:8");
  EXPECT_TRUE(game().Shows("This product is only available once per a day!"));
  // Logging in again shows that the refusal comes from what is stored and not from the state of
  // the card.
  LogIn();
  OnDay(2027, 3, 5);
  OpenTab("shop:boxes");
  Tap("product:8");
  EXPECT_TRUE(game().Shows("This product is only available once per a day!"));
  EXPECT_EQ(Statistic("Credit"), "1994000");

  // The same day number a month later must sell again; a rule that kept the day alone would refuse
  // it. The second box leaves 1,994,000 - 6,000 = 1,988,000.
  OnDay(2027, 4, 5);
  Tap("product:8", 2);
  EXPECT_EQ(Statistic("Credit"), "1988000");
  EXPECT_EQ(NormalBoxes(), 2);
}

TEST_F(ShopCardsTest, TheTicketCardSellsThreeTicketsForTheCoinsItShows) {
  LogIn();
  // One coin short of the price must be refused with nothing taken; exactly 1,500 further down
  // must be enough and leave 0.
  server_.Admin({"stat", "set", OwnId(), "Credit", "1499"});
  OpenTab("shop:currencies");
  EXPECT_TRUE(game().Shows("1,500 Coins"));
  Tap("product:100", 2);
  EXPECT_TRUE(game().Shows("Not enough coins!"));
  EXPECT_EQ(Statistic("Credit"), "1499");

  server_.Admin({"stat", "set", OwnId(), "Credit", "1500"});
  Tap("product:100", 2);
  EXPECT_EQ(Statistic("Credit"), "0");
  EXPECT_EQ(Core().ticket().Value, 3);
  EXPECT_THAT(Recorded(), testing::ElementsAre(100));
  EXPECT_TRUE(game().Shows("Bought today"));
}

TEST_F(ShopCardsTest, APackIsPaidInTicketsAndAnOwedPackComesBeforeAnyOther) {
  LogIn();
  // The pack costs 50 of the 120 tickets and adds 3 to the first of the four voucher counts.
  server_.Admin({"stat", "set", OwnId(), "Ticket", "120"});
  server_.Admin({"data", "set", OwnId(), VoucherCounts::kKey, "0-0-0-0"});
  OpenTab("shop:currencies");
  Tap("product:301", 2);
  EXPECT_EQ(Statistic("Ticket"), "70");
  EXPECT_EQ(BackendVouchers(), "3-0-0-0");
  // The key marks a pack that is paid for but not delivered. It must be gone once the vouchers
  // have arrived, or the next tap would deliver them a second time.
  EXPECT_FALSE(Prefs::HasKey(kPurchaseNotConsumedKey));
  EXPECT_THAT(Recorded(), testing::ElementsAre(301));

  // A pack whose vouchers never reached the backend.
  Prefs::SetInt(kPurchaseNotConsumedKey, 300);
  game().Wait(0.1);
  // Leaving the tab and coming back lets the cards show the owed pack. The tap on 301 then
  // delivers pack 300 instead: one voucher more, from 3 to 4, and no tickets taken.
  Tap("shop:boxes");
  Tap("shop:currencies");
  EXPECT_TRUE(game().Shows("Pack on its way: tap"));
  Tap("product:301", 2);
  EXPECT_EQ(Statistic("Ticket"), "70");
  EXPECT_EQ(BackendVouchers(), "4-0-0-0");
  EXPECT_FALSE(Prefs::HasKey(kPurchaseNotConsumedKey));
  EXPECT_FALSE(game().Shows("Pack on its way: tap"));

  // Once, also after a restart.
  LogIn();
  // Leaves time for a late delivery, so that a second grant after the restart would show as
  // 5-0-0-0.
  game().Wait(4);
  EXPECT_EQ(BackendVouchers(), "4-0-0-0");
  EXPECT_EQ(HeldVouchers(Core()).ToString(), "4-0-0-0");
}

// Without a backend in reach the coin box cannot be priced, and says so.
class OfflineShopCardsTest : public GameTest {};

TEST_F(OfflineShopCardsTest, AnUnpricedCoinBoxTapIsTheNoInternetNoticeAndNoCover) {
  LaunchToMenu();
  game().Tap("shop");
  game().Wait(1);
  game().Tap("shop:boxes");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("Tap for today's price"));
  game().Tap("product:8");
  // Looked at before any wait, so a loading cover put up by the tap would be caught even if it
  // soon went away.
  EXPECT_FALSE(Core().isGlobalLoading());
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Internet is not connected."));
  EXPECT_FALSE(Card(8).DataLoaded);
  // 5,000 is the price for an empty board. Seeing it here would mean that a board out of reach was
  // taken for one without players.
  EXPECT_FALSE(game().Shows("5,000 Coins"));
}

}  // namespace shop_cards_test
}  // namespace dicehaven
