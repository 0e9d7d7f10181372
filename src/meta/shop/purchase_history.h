#pragma once

#include "ecs/ecs.h"
#include "meta/shop/purchase_history_text.h"

namespace dicehaven {

// What the player has bought: loaded from the device at start, joined with the backend's copy each time the user data
// arrives, lengthened by `AppendPurchaseHistory` at each completed purchase, and stored after every change.
class PurchaseHistoryMiniFeature final : public Feature {
 public:
  explicit PurchaseHistoryMiniFeature(Contexts& contexts);
};

}  // namespace dicehaven
