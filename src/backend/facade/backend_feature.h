#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Keeps the backend entity, on which every other feature finds the player's id, title data, user data and statistics
// without caring which backend delivered them.
class BackendFeature final : public Feature {
 public:
  // The readers of the statistics and of the user data, which the floors above make with what they know of them.
  BackendFeature(Contexts& contexts, const SystemMaker& statistics_reader, const SystemMaker& user_data_reader);
};

}  // namespace dicehaven
