#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Keeps the backend entity, on which every other feature finds the player's id, title data, user data and statistics
// without caring which backend delivered them.
class BackendFeature final : public Feature {
 public:
  explicit BackendFeature(Contexts& contexts);
};

}  // namespace dicehaven
