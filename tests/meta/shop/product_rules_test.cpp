/*
 * Checks the parser of the shop lists, the discounts of the voucher packs, the price of the coin
 * box and the text of a price. The parser tests feed strings to ShopListRecord::Read and
 * ReadShopList. The discount test reads shipped data through VoucherLists and works out the badges
 * again with SavingPercent, so a price edited in the catalogue or the title data without its
 * discount fails here.
 */
#include <gmock/gmock.h>

#include <map>

#include "base/catalogue.h"
#include "base/files.h"
#include "base/log.h"
#include "meta/shop/product_rules.h"

namespace dicehaven {
namespace product_rules_test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

TEST(ShopListRecordTest, ReadsSixFieldsWithTruthInAnyCase) {
  EXPECT_THAT(ShopListRecord::Read("301,50,3,True,20,True"),
              Optional(ShopListRecord{.id = 301, .price = 50, .amount = 3, .badge = true, .discount_percent = 20}));
  // Fields left out of the expected record take its defaults, so the match also relies on no badge
  // and 0 percent here, and on buyable in the record above.
  EXPECT_THAT(ShopListRecord::Read("12,60,1,false,0,FALSE"),
              Optional(ShopListRecord{.id = 12, .price = 60, .amount = 1, .buyable = false}));
  // A single bad field costs the whole record: five fields, a word for a number, an empty amount,
  // or a truth value other than true and false, the digit 1 included.
  for (const char* bad : {"", "12,60,1,False,0", "12,sixty,1,False,0,True", "12,60,1,Yes,0,True", "12,60,1,False,0,1",
                          "x,60,1,False,0,True", "12,60,,False,0,True"}) {
    EXPECT_EQ(ShopListRecord::Read(bad), std::nullopt) << bad;
  }
}

TEST(ShopListRecordTest, AListKeepsItsGoodRecordsInOrderAndLogsTheOthers) {
  std::vector<std::string> log;
  // The handler refers to the local log, so the earlier one must be back before the test returns.
  // It is restored ahead of the assertions because a failed ASSERT leaves the test at once.
  const LogHandler before = Log::SetHandler([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
  // A '-' parts the records and a ',' their fields, so the three fields of 8,9000,1 make a record
  // of their own that is dropped and logged.
  const auto records = ReadShopList("300,20,1,False,0,True-8,9000,1-301,50,3,True,20,True", "VouchersShopProducts");
  Log::SetHandler(before);
  EXPECT_THAT(log, ElementsAre(HasSubstr("\"8,9000,1\" of the title data's VouchersShopProducts")));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Write(), "300,20,1,False,0,True");
  EXPECT_EQ(records[1].Write(), "301,50,3,True,20,True");
}

// What a pack saves beside as many single vouchers, in whole percent, rounded down so that no badge promises more.
int SavingPercent(int single_price, int price, int amount) {
  const int alone = single_price * amount;
  // Three vouchers at 20 cost 60 alone; in a pack for 50 they save 1000 / 60, which whole division
  // cuts to 16. The first branch also keeps a price of 0 from dividing by zero.
  return alone <= price ? 0 : (alone - price) * 100 / alone;
}

// Every voucher pack of the catalogue and of the title data the server ships, each as a record of its list; the
// single voucher's price is its list's record of one voucher.
std::map<std::string, std::vector<ShopListRecord>> VoucherLists() {
  std::map<std::string, std::vector<ShopListRecord>> lists;
  for (const auto& product : ReadCatalogue("shop_products")) {
    if (product.at("type") != "Vouchers") continue;
    // A product without an id or a vouchers entry throws, while a missing price or discount counts
    // as 0.
    lists["the catalogue"].push_back({.id = product.at("id"),
                                      .price = product.value("price", 0),
                                      .amount = product.at("vouchers"),
                                      .badge = product.value("discount", 0) != 0,
                                      .discount_percent = product.value("discount", 0)});
  }
  const auto title_data = nlohmann::json::parse(ReadFile(DataPath("config/title_data.json")).value());
  lists["the title data"] =
      ReadShopList(title_data.at("VouchersShopProducts").get<std::string>(), "VouchersShopProducts");
  return lists;
}

TEST(VoucherPackTest, EveryBadgeSaysWhatThePricesSave) {
  for (const auto& [source, packs] : VoucherLists()) {
    // The single voucher is the yardstick for the other packs and is dereferenced below, so a list
    // without one must stop the test.
    const auto single = std::ranges::find(packs, 1, &ShopListRecord::amount);
    ASSERT_NE(single, packs.end()) << source;
    ASSERT_GT(packs.size(), 1u) << source;
    for (const ShopListRecord& pack : packs) {
      EXPECT_EQ(pack.discount_percent, SavingPercent(single->price, pack.price, pack.amount))
          << source << ", pack " << pack.id << ": " << pack.amount << " vouchers for " << pack.price;
      EXPECT_EQ(pack.badge, pack.discount_percent != 0) << source << ", pack " << pack.id;
    }
  }
}

TEST(BoxCoinPriceTest, TheBoardAndThePlayersOwnCoinsSetThePrice) {
  struct Case {
    std::vector<int64_t> board;
    int64_t own;
    int price;
  };
  const std::vector<int64_t> hundred_rich(100, 30'000'000);
  // The expected prices fit the board's sum divided by a hundred times the share's figure, cut to
  // whole thousands: 4,000,000 / 600 is 6,666 and gives 6,000, and 35,000,000 / 400 is 87,500 and
  // gives 87,000. An empty board gives 5,000, not 0.
  for (const auto& [board, own, price] : {
           Case{{}, 2'000'000, 5000},
           Case{{2'000'000, 2'000'000}, 2'000'000, 6000},
           Case{{100'000'000}, 50'000, 200'000},
           // The richer the player, the larger the share: 5 up to 100,000 coins, then 7, 6, 5 and 4.
           Case{{35'000'000}, 100'000, 70'000},
           Case{{35'000'000}, 100'001, 50'000},
           Case{{35'000'000}, 10'000'000, 70'000},
           Case{{35'000'000}, 10'000'001, 87'000},
           // A sum past 32 bits.
           Case{hundred_rich, 2'000'000, 5'000'000},
       }) {
    EXPECT_EQ(BoxCoinPriceForPlayer(board, own), price) << own;
  }
}

TEST(PriceFigureTest, WholePricesHaveNoFraction) {
  EXPECT_THAT((std::vector{PriceFigure(50), PriceFigure(12.5f), PriceFigure(0)}), ElementsAre("50", "12.5", "0"));
}

}  // namespace product_rules_test
}  // namespace dicehaven
