#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Grants, keeps and pays the achievements, and watches what earns them. It runs after the statistics, the rating, the
// experience, the collection, the purse and the backend, so it sees in each frame what they changed in it.
class AchievementFeature final : public Feature {
 public:
  explicit AchievementFeature(Contexts& contexts);
};

}  // namespace dicehaven
