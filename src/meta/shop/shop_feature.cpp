#include "meta/shop/shop_feature.h"

#include "meta/collection/collection_features.h"
#include "meta/shop/purchases.h"
#include "meta/shop/special_offers.h"
#include "social/identity/country.h"

namespace dicehaven {

ShopFeature::ShopFeature(Contexts& contexts) : Feature("ShopFeature") {
  Add<CreateUserIpSystem>(contexts);
  Add<SpecialOffersFeature>(contexts);
  Add<PurchasesFeature>(contexts);
  Add<ItemProgressFeature>(contexts);
}

}  // namespace dicehaven
