/*
 * Drives the shop's purchase history panel in a running game and counts its rows. The test puts
 * records into Core, lets a frame pass for the game to take them up, and compares the texts on
 * screen with the names that MarketsService holds. The second half changes the records while the
 * panel stays open, so new rows must appear without reopening it.
 */
#include "backend/server_test.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/purchase_history.h"
#include "meta/shop/purchase_history_texts.h"
#include "meta/shop/shop_bundle_product.h"
#include "meta/shop/shop_products.h"

namespace dicehaven {
namespace purchase_history_panel_test {

using testing::Contains;
using testing::Not;

// The shop's own names for a card and a bundle, whatever the catalogues call them.
std::string CardName(int id) {
  // Cards without a product yet are passed over, and an empty string means that no name was found.
  for (RevuvirizShopProduct* card : MarketsService::instance->All_Products) {
    if (card->GetId() == id && card->GetShopProduct()) return card->GetShopProduct()->MyName.en;
  }
  return "";
}
std::string BundleName(int id) {
  for (const ShopBundleProduct* bundle : MarketsService::instance->BundleProducts) {
    if (bundle->id == id) return bundle->Name.en;
  }
  return "";
}

// The cards learn their names once the country is known, which takes a login.
class PurchaseHistoryPanelTest : public ServerTest {
 protected:
  void Open() {
    game().Tap("shop");
    game().Wait(1);
    game().Tap("shop:history");
    game().Wait(1);
  }
  // The history opens from within the shop, so closing takes two steps: the panel's own button,
  // then Back out of the shop.
  void Close() {
    game().Tap("history:close");
    game().Wait(1);
    game().Back();
    game().Wait(1);
  }
  // Compares whole texts, so a name inside a longer sentence does not count.
  size_t Shown(std::string_view text) {
    const std::vector<std::string> texts = game().Texts();
    return static_cast<size_t>(std::ranges::count(texts, text));
  }
};

TEST_F(PurchaseHistoryPanelTest, EachRecordIsARowNamedByTheShopAndOneAlreadyShownGetsNoSecond) {
  LogIn();
  Open();
  EXPECT_TRUE(game().Shows("Nothing bought yet. What you buy in the shop is listed here with its date."));
  Close();

  const PurchaseRecords records = {{8, "2026-03-05 10:00:00"},
                                   {701, "2026-03-06 11:00:00"},
                                   {499, "2026-03-07 12:00:00"},
                                   {550, "2026-03-08 13:00:00"}};
  Core().ReplacePurchaseHistory(records);
  game().Frame();
  Open();
  // An empty name would make the counts below say nothing about the rows, so the test stops here.
  ASSERT_FALSE(CardName(8).empty());
  ASSERT_FALSE(BundleName(701).empty());
  EXPECT_EQ(Shown(CardName(8)), 1u);
  EXPECT_EQ(Shown(BundleName(701)), 1u);
  // Both ids without a product fall back to the same text, hence two rows that read alike.
  EXPECT_EQ(Shown(purchase_history_texts::kUnknownPurchase.en), 2u) << "no card 499, no offer 550";
  for (const PurchaseHistoryDataPair& record : records) EXPECT_EQ(Shown(record.PurchaseDate), 1u);
  EXPECT_THAT(game().Texts(), Not(Contains(testing::HasSubstr("Nothing bought yet"))));

  // A merge that brings the same records again adds only the new one.
  PurchaseRecords more = records;
  more.push_back({8, "2026-04-05 09:30:00"});
  Core().ReplacePurchaseHistory(more);
  game().Frame();
  game().Wait(0.5);
  EXPECT_EQ(Shown(CardName(8)), 2u) << "the same product bought twice";
  // The dates all differ, so a count of one for each shows that no record was given a second row.
  for (const PurchaseHistoryDataPair& record : more) EXPECT_EQ(Shown(record.PurchaseDate), 1u);
}

}  // namespace purchase_history_panel_test
}  // namespace dicehaven
