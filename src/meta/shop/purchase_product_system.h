#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Buys the product that a card's tap asks for with `ChosenProductForPurchase`: the box for coins and each of the boxes
// for tickets once a day, and packs of common vouchers for tickets. It pays through `MarketsService`, whose spending
// grants only once the backend has taken the payment. A box is granted with `PurchaseSuccessful`, which the shop
// window shows; a pack's vouchers once the backend holds them too. Until then the pack is owed ("PurchaseNotConsumed"),
// and a tap on any pack asks for the owed vouchers again instead of selling another. Each grant adds a record to the
// purchase history.
class PurchaseProductSystem final : public CoreReactiveSystem {
 public:
  explicit PurchaseProductSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::ChosenProductForPurchase)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasChosenProductForPurchase(); }
  void ExecuteBatch(Batch<CoreEntity>) override;
};

// Gives the player a product that the operator granted, by the id in `DeliverShopProduct`, as a purchase of it would,
// but for nothing: a box's boxes, the tickets of a card of tickets, a pack's vouchers, and what a weekend offer or a
// bundle holds, though neither is sold. It neither marks the day of a product sold once a day nor goes into the
// purchase history. Once given, the product is announced by `ShopProductDelivered` and the grant is taken off the
// backend. An id of no such product gives nothing and leaves the grant on the backend, with a line in the log for the
// operator.
class DeliverShopProductSystem final : public CoreReactiveSystem {
 public:
  explicit DeliverShopProductSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DeliverShopProduct)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasDeliverShopProduct(); }
  void Execute(CoreEntity& request) override;
};

}  // namespace dicehaven
