#pragma once

#include <string>
#include <vector>

#include "base/localized_text.h"
#include "ecs/ecs.h"
#include "engine/widgets.h"
#include "meta/shop/shop_product.h"

namespace dicehaven {

class MarketsService;
struct ShopListRecord;

// The stored id of a voucher pack whose tickets were taken and whose vouchers are still owed.
inline constexpr char kPurchaseNotConsumedKey[] = "PurchaseNotConsumed";

// The items of a `ShopCard` on which its product writes.
struct ShopCardFace {
  // The title, the line of one unit's price, the price, the discount and what a tap would do.
  Text CreditText;
  Text ValueText;
  Text PriceText;
  Text DiscountText;
  Text StateText;
  Node DiscountSign;
  Node MyPlayfabLoadingPanel;
};

// One of the shop's own products: a box, tickets or a pack of common vouchers, sold for coins or for tickets. The
// cards are made at start from assets/catalogues/shop_products.json and live as long as the game; a `ShopCard` shows
// one while its tab is open, and a tap on it comes to `OnClicked`.
//
// The prices come from elsewhere: the title data's lists of boxes and of voucher packs, the boxes' ticket prices
// (`LootboxTicketPrice`), and for the coin box the coins of the players around this one on the board, asked for as
// its tab opens or when it is tapped unpriced (or `LootboxCreditPrice`, after a PlayFab login). Until it is priced the
// coin box shows no price, and a tap only prices it. Whether a product is open for sale is the lists' alone.
//
// A tap on a box or a voucher pack asks for it with `ChosenProductForPurchase`, which `PurchaseProductSystem` buys; a
// tap on the tickets buys them through `MarketsService::PurchaseTicket`.
class ShopProduct final : public RevuvirizShopProduct,
                          public IAnyUserIpListener,
                          public IAnyPlayfabLootBoxShopDataListener,
                          public IAnyPlayfabVouchersShopDataListener,
                          public IAnyLootboxTicketPriceListener,
                          public IAnyLootboxCreditPriceListener,
                          public IAnyTicketListener {
 public:
  int GetId() const override { return Id; }
  float GetPriceUSD() const override { return PriceUSD; }
  int GetPriceIRT() const override { return PriceTooman; }
  void SetPriceUSD(float price) override { PriceUSD = price; }
  void SetPriceIRT(int price) override { PriceTooman = price; }
  ShopProduct* GetShopProduct() override { return this; }
  void SetMyInfo() override { SetInfo(); }

  // Writes the card's texts and state anew from its fields.
  void SetInfo();
  void OnClicked();
  // Shows the card on a face from now on.
  void ShowOn(const ShopCardFace& face);
  // The face came into sight: it says again what a tap would do, and the coin box asks for its price.
  void OnShown();
  // Says again what a tap would do, when the day, a daily key or an owed pack may have changed.
  void Redraw();

  bool IsBox() const { return Type == MyProductType::LootBox || Type == MyProductType::LegendaryLootBox; }
  // The coin box, whose price comes from the board.
  bool IsPricedByTheBoard() const { return IsBox() && IsWithCreditInsteadOfRealMoney; }
  // The stored key of a product that sells once a day; empty for the others.
  std::string DailyKey() const;

  int Id = 0;
  MyProductType Type = MyProductType::LootBox;
  // Charged. `PriceUSD` is the same price, shown in every language but Persian; both are always written together.
  int PriceTooman = 0;
  float PriceUSD = 0;
  bool IsWithCreditInsteadOfRealMoney = false;
  bool IsWithTicketInsteadOfRealMoney = false;
  int NumberOfLootBoxes = 0;
  int NumberOfVouchers = 0;
  int CreditToGive = 0;
  int PlusDurationInDays = 0;
  int NumberOfGiftsToGive = 0;
  int Tickets = 0;
  // A label only: the price is what it is.
  int DiscountPercent = 0;
  bool Buyable = true;
  bool DataLoaded = false;
  bool OfflineProduct = false;
  // What the purchase history calls it.
  LocalizedText MyName;

 private:
  void OnAnyUserIp(CoreEntity&, const std::string&, const std::string&, const std::string&) override { SetInfo(); }
  void OnAnyPlayfabLootBoxShopData(CoreEntity&, const std::string& list) override;
  void OnAnyPlayfabVouchersShopData(CoreEntity&, const std::string& list) override;
  void OnAnyLootboxTicketPrice(CoreEntity&, int normal, int legendary) override;
  void OnAnyLootboxCreditPrice(CoreEntity&, int price) override;
  // Tickets bought for coins come as the tickets' card is marked bought today.
  void OnAnyTicket(CoreEntity&, int) override {
    if (Type == MyProductType::Ticket) Redraw();
  }

  void TakeFromList(const std::string& list, const char* name, const std::vector<ShopProduct*>& cards);
  void Take(const ShopListRecord& record);
  void SetPrice(int price);
  // A price that a pricing worked out: the card counts as priced from then on.
  void TakePrice(int price);
  void TakePriceSoon(int price);
  // Gives the coin box its price from the board. With `covered` the busy cover stays up meanwhile.
  void PriceFromTheBoard(bool covered);
  void Buy();

  LocalizedText Title() const;
  LocalizedText EachUnit() const;
  LocalizedText PriceLine() const;
  LocalizedText State() const;

  ShopCardFace face_;
  bool pricing_ = false;
};

// Makes the cards of the catalogue and puts each in its list of `MarketsService`.
void MakeShopProducts(MarketsService& shop);

// The first card of a list with the id; null when there is none.
ShopProduct* FindProduct(const std::vector<ShopProduct*>& cards, int id);

}  // namespace dicehaven
