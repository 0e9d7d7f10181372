#include "meta/shop/shop_feature.h"

#include "meta/collection/collection_features.h"

namespace dicehaven {

ShopFeature::ShopFeature(Contexts& contexts) : Feature("ShopFeature") { Add<ItemProgressFeature>(contexts); }

}  // namespace dicehaven
