#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The weekend offer: which one suits the player, each time the backend's user data arrives, and the offer itself on a
// Thursday or a Friday by the backend's clock. `SpecialOfferView` shows it.
class SpecialOffersFeature final : public Feature {
 public:
  explicit SpecialOffersFeature(Contexts& contexts);
};

}  // namespace dicehaven
