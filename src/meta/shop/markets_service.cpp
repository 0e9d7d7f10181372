/*
 * Looks up how many pieces unlock an item and has the shop's cards made.
 */
#include "meta/shop/markets_service.h"

#include "meta/shop/shop_bundle_product.h"
#include "meta/shop/shop_products.h"
#include "meta/shop/special_offer_product.h"

namespace dicehaven {

int MarketsService::ProgressCap(CollectionItemType kind, ProductQuality quality) const {
  // The quality's number is the index into the kind's list, and `at` throws when the list is too
  // short.
  const auto rank = static_cast<size_t>(quality);
  switch (kind) {
    case CollectionItemType::Avatar: return avatar_caps_.at(rank);
    case CollectionItemType::Title: return title_caps_.at(rank);
    case CollectionItemType::Sticker: return sticker_caps_.at(rank);
    // Kinds without a case above share the checker sets' caps.
    default: return checker_set_caps_.at(rank);
  }
}

// The cards, made at start whether a tab shows them or not.
void MarketsService::Create() {
  MakeShopProducts(*this);
  MakeBundleProducts(*this);
  MakeSpecialOfferProducts(*this);
}

REGISTER_VIEW(MarketsService);

}  // namespace dicehaven
