#include "meta/shop/shop_feature.h"

#include "meta/collection/collection_features.h"
#include "meta/shop/bundles_feature.h"
#include "meta/shop/purchases.h"
#include "social/identity/country.h"

namespace dicehaven {

ShopFeature::ShopFeature(Contexts& contexts) : Feature("ShopFeature") {
  Add<CreateUserIpSystem>(contexts);
  Add<PurchasesFeature>(contexts);
  Add<ItemProgressFeature>(contexts);
  Add<BundlesMiniFeature>(contexts);
}

}  // namespace dicehaven
