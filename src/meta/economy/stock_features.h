#pragma once

#include <string>

#include "ecs/ecs.h"

// What else a player has in stock, loaded at the start.
namespace dicehaven {

// `NumberOfOwnedLootBoxes`.
class LootboxFeature final : public Feature {
 public:
  explicit LootboxFeature(Contexts& contexts);
};

}  // namespace dicehaven
