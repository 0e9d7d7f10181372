#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// `TotalShopPurchasesInIRT`, how much the player has bought.
class PurchasesFeature final : public Feature {
 public:
  explicit PurchasesFeature(Contexts& contexts);
};

}  // namespace dicehaven
