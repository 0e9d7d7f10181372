#pragma once

#include "ecs/ecs.h"
#include "meta/shop/bundle_rules.h"

namespace dicehaven {

// The shop offers one bundle at a time, the first, second or third of a row, as `CurrentAvailableShopBundle`; or none,
// as `NoShopBundleAvailable`, which the shop's views hear each time none is decided. The offer follows the player's
// coins and tickets, or the last bundle bought, and is withdrawn from a player whose history shows certain purchases.
class BundlesMiniFeature final : public Feature {
 public:
  explicit BundlesMiniFeature(Contexts& contexts);
};

}  // namespace dicehaven
