#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// `TotalShopPurchasesInIRT`, how much the player has bought, and `MyRecommendedSpecialOffer`, which starts as none.
class PurchasesFeature final : public Feature {
 public:
  explicit PurchasesFeature(Contexts& contexts);
};

}  // namespace dicehaven
