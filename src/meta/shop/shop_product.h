#pragma once

namespace dicehaven {

// What a card of the shop sells. Nothing is sold for money, so no card is of the kinds Plus, Credit or PlusGift; they
// keep their places because the kinds are known by number. Packs of common vouchers are the last kind.
enum class MyProductType { Plus, Credit, PlusGift, LootBox, Ticket, LegendaryLootBox, Bundle, Vouchers };

class ShopProduct;

// What every card of the shop answers, whatever it sells: the product cards, the bundles and the special offers. The
// cards are made at start and live as long as the game, whether a tab shows them or not, so that the purchase history
// can name what was bought and the prices can reach a card before its tab opens.
class RevuvirizShopProduct {
 public:
  virtual ~RevuvirizShopProduct() = default;

  virtual int GetId() const = 0;
  // A card with no price of its own answers 0 and ignores a new one.
  virtual float GetPriceUSD() const { return 0; }
  virtual int GetPriceIRT() const { return 0; }
  virtual void SetPriceUSD(float) {}
  virtual void SetPriceIRT(int) {}
  // Only a product card has one.
  virtual ShopProduct* GetShopProduct() { return nullptr; }
  // Writes the card's texts and state anew from its fields.
  virtual void SetMyInfo() = 0;
};

}  // namespace dicehaven
