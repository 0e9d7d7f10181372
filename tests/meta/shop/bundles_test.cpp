/*
 * Checks which of the three shop bundles a player is offered, and how the shop follows that
 * choice. The rules are tested first as plain functions of coins, tickets, days and product ids;
 * then a game without a server is fed holdings and purchase histories while a listener notes each
 * decision; last, the same choice is followed from the backend's values to the shop's button and
 * dialog. Offers are indexes 0 to 2, whereas products and stored purchases use the ids 700 to 702.
 * A change of the coins triggers a new choice, so tickets are set before coins.
 */
#include "meta/shop/bundles_feature.h"

#include <chrono>

#include "app/game_clock.h"
#include "app/game_controller.h"
#include "backend/server_test.h"
#include "base/date_time.h"
#include "base/files.h"
#include "base/guard.h"
#include "base/text.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/shop_bundle_product.h"

namespace dicehaven {
namespace bundles_test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Both holdings must reach a step: 7000 coins with 70 tickets, 18000 with 150, 58000 with 500. The
// lower of the two decides, so 17999 coins with 900 tickets still give bundle 1. Past the last
// step there is no bundle.
TEST(BundleRules, TheCoinsAndTicketsHeldChooseTheBundle) {
  struct Case {
    int coins, tickets;
    std::optional<int> bundle;
  };
  const Case cases[] = {{0, 0, 0},        {6999, 500, 0},   {7000, 69, 0},    {7000, 70, 1},
                        {18000, 149, 1},  {17999, 900, 1},  {18000, 150, 2},  {58000, 499, 2},
                        {57999, 9000, 2}, {58000, 500, {}}, {900000, 900, {}}};
  for (const auto& [coins, tickets, bundle] : cases) {
    EXPECT_EQ(BundleForHoldings(coins, tickets), bundle) << coins << " coins, " << tickets << " tickets";
  }
}

// With 700 bought on day 45, days 45 and 46 offer nothing and day 47 offers index 1. After 702
// there is no next one. A purchase on day 364 seen on day 2 lies ahead of today and offers
// nothing, and ids outside the bundles, such as 500 and 699, do not count.
TEST(BundleRules, ABundleBoughtOffersTheNextFromTheSecondDayOn) {
  struct Case {
    LastBundleBought bought;
    int today;
    std::optional<int> bundle;
  };
  const Case cases[] = {{{700, 45}, 45, {}},  {{700, 45}, 46, {}}, {{700, 45}, 47, 1},   {{701, 45}, 200, 2},
                        {{702, 45}, 200, {}}, {{701, 364}, 2, {}}, {{500, 10}, 100, {}}, {{699, 10}, 100, {}}};
  for (const auto& [bought, today, bundle] : cases) {
    EXPECT_EQ(BundleAfter(bought, today), bundle) << bought.product_id << "-" << bought.day_of_year << " on " << today;
  }
}

// The whole text has to match: a missing half, a third number, another separator or a fraction
// gives no value rather than a partly read one.
TEST(BundleRules, TheLastBundleBoughtIsTwoIntegers) {
  const auto bought = LastBundleBought::Parse("701-364");
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->product_id, 701);
  EXPECT_EQ(bought->day_of_year, 364);
  for (const char* text : {"", "701", "701-", "-364", "x-3", "701-3-1", "701_364", "701-3.5"}) {
    EXPECT_FALSE(LastBundleBought::Parse(text)) << text;
  }
}

TEST(BundleRules, SpecialOffersAndTheCardsBelowTheTicketsWithdrawTheBundle) {
  // These lie in 200 to 202 and 500 to 503; the second list holds the neighbours just outside,
  // 199, 203, 499 and 504.
  for (const int product : {200, 201, 202, 500, 501, 503}) EXPECT_TRUE(WithdrawsBundles(product)) << product;
  for (const int product : {8, 199, 203, 300, 499, 504, 700}) EXPECT_FALSE(WithdrawsBundles(product)) << product;
}

TEST(BundleCatalogue, EachBundleHoldsAnItemThatHasPictures) {
  // The first entry has all its names, but its item is a title, which is words and has no picture.
  // The second has no item at all. Either one makes the whole catalogue fail to load.
  EXPECT_THROW(ReadBundleCatalogue(R"([{"id": 700, "name": {"fa": "a", "en": "b", "es": "c", "ru": "d", "tr": "e",
               "ar": "f"}, "coins": 1, "tickets": 1, "item": {"kind": "Title", "id": 3}, "art": "shop/x"}])"),
               BrokenDataFile);
  EXPECT_THROW(ReadBundleCatalogue(R"([{"id": 700, "coins": 1, "tickets": 1, "art": "shop/x"}])"), BrokenDataFile);
}

// What the shop's views hear of the offer, in order.
struct OfferEar : IAnyCurrentAvailableShopBundleListener,
                  IAnyCurrentAvailableShopBundleRemovedListener,
                  IAnyNoShopBundleAvailableListener {
  // Notes the index of the offer, not its product id, so bundle 701 is heard as 1.
  void OnAnyCurrentAvailableShopBundle(CoreEntity&, int index) override { heard.push_back(std::to_string(index)); }
  void OnAnyCurrentAvailableShopBundleRemoved(CoreEntity&) override { heard.push_back("withdrawn"); }
  void OnAnyNoShopBundleAvailable(CoreEntity&) override { heard.push_back("none"); }

  std::vector<std::string> heard;
};

// The game as a player starts it, with no server in reach, on a day in the middle of a year: days of the year that go
// back into the year before would be no days at all.
class BundlesTest : public GameTest {
 protected:
  void SetUp() override {
    options.start_time = std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{12};
    LaunchToMenu();
    Core().Listen(ear_);
  }

  // As the backend's statistics would. Returns what the views heard.
  std::vector<std::string> Hold(int coins, int tickets) {
    // Cleared first, so the result holds just what this step caused.
    ear_.heard.clear();
    // Tickets go first because the change of the coins makes the choice, which must already see
    // the new tickets.
    Core().ReplaceTicket(tickets);
    Core().ReplaceCredit(coins);
    game().Wait(0.1);
    return ear_.heard;
  }
  std::vector<std::string> Record(std::vector<PurchaseHistoryDataPair> history) {
    ear_.heard.clear();
    Core().ReplacePurchaseHistory(std::move(history));
    game().Wait(0.1);
    return ear_.heard;
  }
  static ShopBundleProduct& Card(int id) {
    for (ShopBundleProduct* card : MarketsService::instance->BundleProducts) {
      if (card->id == id) return *card;
    }
    // An unknown id ends the test with a message, as a reference has no empty value to return.
    throw std::out_of_range("no bundle card " + std::to_string(id));
  }

  OfferEar ear_;
};

TEST_F(BundlesTest, TheShopKeepsThreeBundleCardsWithTheirItemsPictures) {
  std::vector<int> ids;
  for (ShopBundleProduct* card : MarketsService::instance->BundleProducts) ids.push_back(card->GetId());
  EXPECT_THAT(ids, ElementsAre(700, 701, 702));
  EXPECT_EQ(Card(700).Item1.sprite.name, "avatars/dancer");
  // An avatar has one picture, so the card's second one is hidden; the checkers and the dice use
  // both.
  EXPECT_FALSE(Card(700).Item1_2.shown);
  EXPECT_EQ(Card(701).Item1.sprite.name, "checkers/khatam_black");
  EXPECT_EQ(Card(701).Item1_2.sprite.name, "checkers/khatam_white");
  EXPECT_EQ(Card(702).Item1.sprite.name, "dice/starlight");
  EXPECT_EQ(Card(702).Item1_2.sprite.name, "dice/starlight_6");
  EXPECT_TRUE(Card(702).Item1_2.shown);
  EXPECT_EQ(Card(701).Name.fa, "سماور مشتری همیشگی");
  EXPECT_EQ(std::ranges::count(MarketsService::instance->All_Products, &Card(701)), 1);
}

TEST_F(BundlesTest, EveryDecisionOfNoneIsHeardAlsoOneAfterAnother) {
  EXPECT_THAT(Hold(58000, 500), ElementsAre("none"));
  EXPECT_THAT(Hold(57000, 500), ElementsAre("2"));
  // The same answer as two steps before must be heard again, although the mark for it was set
  // earlier.
  EXPECT_THAT(Hold(58000, 500), ElementsAre("none"));
  EXPECT_TRUE(Core().isNoShopBundleAvailable());
  // The offer stays where it was; the views hide it.
  EXPECT_EQ(Core().currentAvailableShopBundle().id, 2);
  EXPECT_THAT(Hold(7000, 70), ElementsAre("1"));
}

TEST_F(BundlesTest, ASpecialOfferInTheHistoryWithdrawsTheBundleUntilTheCoinsChange) {
  Hold(7000, 70);
  // 203 and 504 are just outside the withdrawing ids, so the views hear nothing.
  EXPECT_THAT(Record({{203, "2026-03-05 10:00:00"}, {504, "2026-03-05 10:01:00"}}), ElementsAre());
  EXPECT_THAT(Record({{203, "2026-03-05 10:00:00"}, {201, "2026-03-05 10:02:00"}}), ElementsAre("withdrawn", "none"));
  EXPECT_FALSE(Core().hasCurrentAvailableShopBundle());
  // 201 is still in the history, but the offer is already gone and is not withdrawn a second time.
  EXPECT_THAT(Record({{201, "2026-03-05 10:02:00"}, {8, "2026-03-05 10:03:00"}}), ElementsAre());
  // The next change of the coins offers one again.
  EXPECT_THAT(Hold(7001, 70), ElementsAre("1"));
}

TEST_F(BundlesTest, TheLastBundleBoughtDecidesAndAnUnreadableOneCountsAsNone) {
  const int today = PlayfabTimeService::GetCurrentTime().DayOfYear();
  // Two days after 700 the next bundle is due, index 1, although 100 coins and no tickets would
  // choose 0.
  Prefs::SetString(LastBundleBought::kKey, "700-" + std::to_string(today - 2));
  EXPECT_THAT(Hold(100, 0), ElementsAre("1"));
  // A buyer of bundles keeps the offer whatever the history shows.
  EXPECT_THAT(Record({{500, "2026-03-05 10:00:00"}}), ElementsAre());
  Prefs::SetString(LastBundleBought::kKey, "700-" + std::to_string(today - 1));
  // The same coins again still lead to a new choice, so a repeated value counts as a change here.
  EXPECT_THAT(Hold(100, 0), ElementsAre("none"));
  Prefs::SetString(LastBundleBought::kKey, "seven hundred");
  // The holdings decide when the stored text cannot be read, and the text is left as it was.
  EXPECT_THAT(Hold(100, 0), ElementsAre("0"));
  EXPECT_EQ(Prefs::GetString(LastBundleBought::kKey), "seven hundred");
}

TEST_F(BundlesTest, TheExchangesCardsTakeTheBundlesPlaceWhileNoneIsOffered) {
  Hold(1000, 0);
  game().Tap("shop");
  game().Wait(1.5);
  ASSERT_TRUE(game().CanTap("shop:bundle"));
  // Measured while a bundle is offered, as the reference for both the move and the exact return.
  const Vec2 beside_the_bundle = *Probe::Locate("product:300");
  Hold(58000, 500);
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("shop:bundle"));
  // The cards stand in the middle of the whole width now, further from where a line begins.
  EXPECT_GT(Probe::Locate("product:300")->x, beside_the_bundle.x + 100);
  Hold(57000, 500);
  EXPECT_TRUE(game().CanTap("shop:bundle"));
  EXPECT_FLOAT_EQ(Probe::Locate("product:300")->x, beside_the_bundle.x);
}

TEST_F(BundlesTest, ADevelopersSwitchShowsOneBundleOnce) {
  GameController::instance->TestShowBundle = true;
  GameController::instance->TestBundleId = 2;
  // The holdings would choose 0. The switch overrides them for one decision and turns itself off,
  // so the next one gives 0 again.
  EXPECT_THAT(Hold(100, 0), ElementsAre("2"));
  EXPECT_FALSE(GameController::instance->TestShowBundle);
  EXPECT_THAT(Hold(100, 0), ElementsAre("0"));
}

// The real game against the real backend, whose statistics the offer follows.
class BundlesOnTheServerTest : public ServerTest {
 protected:
  // The backend's coins and tickets, which the next login takes, as the larger of the game's and the backend's: each
  // step holds more than the one before.
  void HoldOnTheServer(int coins, int tickets) {
    // Needs an earlier login, which supplies the id; the login at the end makes the game take the
    // new values.
    server_.Admin({"stat", "set", OwnId(), "Credit", std::to_string(coins)});
    server_.Admin({"stat", "set", OwnId(), "Ticket", std::to_string(tickets)});
    LogIn();
  }
  void OpenTheShop() {
    game().WaitFor("shop", 5);
    game().Tap("shop");
    game().Wait(1.5);
  }
  void Tap(std::string_view control) {
    game().WaitFor(control, 5);
    game().Tap(control);
    game().Wait(1);
  }
  static size_t EventsNaming(std::string_view word) {
    // Cutting the log at the word gives one piece more than the word occurs, so one is taken off.
    return Split(ReadFile(Device::ProfilePath("analytics.jsonl")).value_or(""), word).size() - 1;
  }
};

TEST_F(BundlesOnTheServerTest, TheButtonShowsTheBundleThatTheBackendsCoinsAndTicketsChoose) {
  LogIn();
  HoldOnTheServer(6999, 69);
  EXPECT_EQ(Core().currentAvailableShopBundle().id, 0);

  HoldOnTheServer(7000, 70);
  OpenTheShop();
  ASSERT_TRUE(game().CanTap("shop:bundle"));
  // The button counts from 1, so index 1 is shown as the second of three.
  EXPECT_TRUE(game().Shows("2 / 3"));
  EXPECT_TRUE(game().Shows("Regular's Samovar"));
  EXPECT_THAT(PicturesInSight("checkers/khatam"), IsSupersetOf({"checkers/khatam_black", "checkers/khatam_white"}));

  Tap("shop:bundle");
  ASSERT_TRUE(game().CanTap("bundle:close"));
  for (const char* text : {"Regular's Samovar", "15,000", "120", "and a set of checkers",
                           "The game sells nothing for money: bundles are not for sale."}) {
    EXPECT_TRUE(game().Shows(text)) << text;
  }
  EXPECT_THAT(PicturesInSight("shop/lamp_lit"), ElementsAre("shop/lamp_lit", "shop/lamp_lit"));
  game().Wait(1);
  EXPECT_EQ(EventsNaming("BundleOpen:1"), 1);
  Tap("bundle:close");
  EXPECT_FALSE(game().CanTap("bundle:close"));
  EXPECT_TRUE(game().CanTap("shop:bundle"));

  // The offer is chosen anew when the coins change.
  HoldOnTheServer(57999, 499);
  EXPECT_EQ(Core().currentAvailableShopBundle().id, 2);
  HoldOnTheServer(58000, 500);
  EXPECT_TRUE(Core().isNoShopBundleAvailable());
  OpenTheShop();
  EXPECT_FALSE(game().CanTap("shop:bundle"));
}

TEST_F(BundlesOnTheServerTest, AHistoryFromTheBackendWithASpecialOfferWithdrawsTheBundle) {
  LogIn();
  // Makes sure there is an offer to withdraw, since otherwise the checks below would pass without
  // showing anything.
  ASSERT_TRUE(Core().hasCurrentAvailableShopBundle());
  // An entry is the product id and the time of purchase joined by an underscore. The game sees it
  // at the login that follows.
  server_.Admin({"data", "set", OwnId(), "PurchaseHistory", "201_2026-03-05 10:00:00"});
  LogIn();
  EXPECT_FALSE(Core().hasCurrentAvailableShopBundle());
  OpenTheShop();
  EXPECT_FALSE(game().CanTap("shop:bundle"));
}

}  // namespace bundles_test
}  // namespace dicehaven
