#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/localized_text.h"
#include "meta/shop/shop_product.h"

namespace dicehaven {

class MarketsService;

// What an offer holds, as assets/catalogues/special_offers.json describes it.
struct SpecialOfferContents {
  int id = 0;
  LocalizedText names;
  int plus_days = 0;
  int coins = 0;
  int tickets = 0;
  int boxes = 0;
  int dice_set = 0;
};

// In the catalogue's order. A mistake in the text throws, naming the entry.
std::vector<SpecialOfferContents> ReadSpecialOfferCatalogue(std::string_view catalogue);

// One weekend offer. Nothing sells it: it fills the offer's panel, and its names stand in the purchase history.
class SpecialOfferProduct final : public RevuvirizShopProduct {
 public:
  explicit SpecialOfferProduct(const SpecialOfferContents& contents);

  int GetId() const override { return Id; }
  // Fills the offer's panel from this card.
  void SetMyInfo() override;

  const int Id;
  const LocalizedText Name;
  const int PlusToGiveInDays;
  const int CreditToGive;
  const int TicketToGive;
  const int BoxesToGive;
  const int DiceSetId;
};

// Makes the cards of the catalogue and hands them to the shop.
void MakeSpecialOfferProducts(MarketsService& shop);

// The card of that id, else the first; null only when there is no card at all.
const SpecialOfferProduct* SpecialOfferCardFor(const MarketsService& shop, int id);
// The largest id among the cards, 0 without any.
int LargestSpecialOfferId(const MarketsService& shop);

}  // namespace dicehaven
