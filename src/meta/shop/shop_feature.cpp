#include "meta/shop/shop_feature.h"

#include "meta/collection/collection_features.h"
#include "meta/shop/purchases.h"

namespace dicehaven {

ShopFeature::ShopFeature(Contexts& contexts) : Feature("ShopFeature") {
  Add<PurchasesFeature>(contexts);
  Add<ItemProgressFeature>(contexts);
}

}  // namespace dicehaven
