#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The shop's systems, and the progress of the items it shows.
class ShopFeature final : public Feature {
 public:
  explicit ShopFeature(Contexts& contexts);
};

}  // namespace dicehaven
