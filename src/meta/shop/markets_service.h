#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/localized_text.h"
#include "engine/view.h"
#include "meta/shop/shop_product.h"
#include "values/item_catalogue.h"
#include "wire/playfab_records.h"

namespace dicehaven {

class ShopBundleProduct;
class SpecialOfferProduct;

// The shop's settings, its cards, and the spending through which every purchase pays. The settings' values are in
// ShopServices.qml.
class MarketsService final : public Service<MarketsService> {
 public:
  // The pieces that unlock an item.
  int ProgressCap(CollectionItemType kind, ProductQuality quality) const;

  // Each spending reads the balance from the backend, refuses when it is short, writes it back lowered, and only then
  // runs `approved`, which grants the bought thing; the device's balance follows. The screen is covered until the
  // spending ends. One spending of a currency is on its way at a time: a second one asked meanwhile is logged and
  // dropped. With no backend in reach, coins and tickets say so.

  // Spends `price` coins; `event_name` names the purchase in the analytics.
  void PurchaseItemFromPlayfabWithCredit(std::function<void()> approved, int price, std::string_view event_name);
  // Spends `price` tickets. A `failed` action replaces the message of a write that fails. A `receipt`, when there is
  // one, is asked for just before the write, and its statistic goes to the backend in the same write as the lowered
  // balance: a game that ends before the answer can tell by it afterwards whether the tickets were taken.
  void PurchaseItemFromPlayfabWithTicket(std::function<void()> approved, int price, std::function<void()> failed = {},
                                         std::function<StatisticUpdate()> receipt = {});
  // Buys `amount` tickets for 500 coins each, once a day of the game clock: the tap of the tickets' card.
  void PurchaseTicket(int amount);
  // Spends `price` vouchers of a quality. The player hears of a refusal or an error; with no backend in reach nothing
  // happens at all.
  void PurchaseItemFromPlayfabWithVoucher(std::function<void()> approved, int price, ProductQuality quality);

  // Takes a card made at start into the shop's keeping and into `All_Products`.
  template <class Card>
  Card& Keep(std::unique_ptr<Card> card) {
    Card& kept = *card;
    All_Products.push_back(&kept);
    cards_.push_back(std::move(card));
    return kept;
  }

  // Every card of the shop, in the order made.
  std::vector<RevuvirizShopProduct*> All_Products;
  // The box cards and the voucher packs.
  std::vector<ShopProduct*> LootProducts;
  std::vector<ShopProduct*> VouchersProducts;
  // The cards that sell tickets for coins.
  std::vector<ShopProduct*> TicketProducts;
  std::vector<SpecialOfferProduct*> SpecialOfferProducts;
  std::vector<ShopBundleProduct*> BundleProducts;

  // Whether a spending of this statistic ("Credit", "Ticket") is on its way. Until it ends its write holds the balance
  // that stands, and an upload of the device's balance would hold the one from before: landing after the write, it
  // would undo the payment. Uploads leave such a statistic out, and one follows the end of the spending.
  static bool IsSpending(std::string_view statistic);

  // The coins of a new player.
  const int StartingCredit = Field("startingCredit");
  // The share of its worth that a box pays for an item the player has already.
  const float LootBoxDuplicateRewardCoef = Field("lootBoxDuplicateRewardCoef");
  // The coins of the first, second… daily reward; the last entry holds from then on.
  const std::vector<int> DailyRewardsList = Field("dailyRewards");

 private:
  void Create() override;

  // What sets the spending of one currency apart from the others.
  struct Currency;
  // The spending of a currency on its way: the grant that runs once the backend has taken the lowered balance.
  struct Spending {
    const Currency& currency;
    std::function<void()> grant;
    bool on_its_way = false;
  };
  static const Currency kCoins, kTickets, kVouchers;

  // Whether the spending may start, which holds its grant and covers the screen until it ends.
  bool Begin(Spending& spending, std::function<void()> approved);
  // Uncovers, and tells the player why when there is a reason.
  void End(Spending& spending, const LocalizedText* reason);
  void Grant(Spending& spending);
  // Coins and tickets are statistics. `paid` moves the device's balance after the grant; `failed`, when there is one,
  // is run in place of the message of a write that fails.
  void SpendStatistic(Spending& spending, int price, std::function<void()> paid, std::function<void()> failed,
                      std::function<StatisticUpdate()> receipt = {});
  void GrantTickets(int amount) const;
  // The card that sells so many tickets for coins, if the shop has one.
  const ShopProduct* TicketCard(int amount) const;

  // By quality.
  const std::vector<int> avatar_caps_ = Field("avatarProgressCaps");
  const std::vector<int> title_caps_ = Field("titleProgressCaps");
  const std::vector<int> sticker_caps_ = Field("stickerProgressCaps");
  const std::vector<int> checker_set_caps_ = Field("checkerSetProgressCaps");

  std::vector<std::unique_ptr<RevuvirizShopProduct>> cards_;

  Spending coins_{kCoins}, tickets_{kTickets}, vouchers_{kVouchers};
};

}  // namespace dicehaven
