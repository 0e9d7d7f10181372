#include "meta/shop/shop_feature.h"

#include "meta/collection/collection_features.h"
#include "meta/shop/purchase_product_system.h"
#include "meta/shop/purchases.h"
#include "social/identity/country.h"

namespace dicehaven {

ShopFeature::ShopFeature(Contexts& contexts) : Feature("ShopFeature") {
  Add<CreateUserIpSystem>(contexts);
  Add<PurchasesFeature>(contexts);
  Add<PurchaseProductSystem>(contexts);
  Add<ItemProgressFeature>(contexts);
}

}  // namespace dicehaven
