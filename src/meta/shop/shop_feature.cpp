#include "meta/shop/shop_feature.h"

#include "meta/collection/collection_features.h"
#include "meta/shop/bundles_feature.h"
#include "meta/shop/purchase_history.h"
#include "meta/shop/purchase_product_system.h"
#include "meta/shop/purchases.h"
#include "meta/shop/special_offers.h"
#include "social/identity/country.h"

namespace dicehaven {

// In this order, which the shop's rules rely on: an item completed by the pieces of the last frame is unlocked before
// anything is bought, a purchase is made before its pieces are kept, and the bundle on offer and the history come last.
ShopFeature::ShopFeature(Contexts& contexts) : Feature("ShopFeature") {
  Add<CreateUserIpSystem>(contexts);
  Add(MakeUnlockWithItemProgressSystem(contexts));
  Add<CreateMyRecommendedSpecialOfferInitializeSystem>(contexts);
  Add<SpecialOffersFeature>(contexts);
  Add<LoadTotalPurchaseSystem>(contexts);
  Add<SaveTotalPurchasesSystem>(contexts);
  Add<PurchaseProductSystem>(contexts);
  Add<DeliverShopProductSystem>(contexts);
  Add<ItemProgressFeature>(contexts);
  Add<BundlesMiniFeature>(contexts);
  Add<PurchaseHistoryMiniFeature>(contexts);
}

}  // namespace dicehaven
