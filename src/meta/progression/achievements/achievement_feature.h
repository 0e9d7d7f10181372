#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Grants, keeps and pays the achievements, and watches what earns them. It runs after the statistics, the rating, the
// experience, the collection, the purse and the backend, so it sees in each frame what they changed in it.
class AchievementFeature final : public Feature {
 public:
  explicit AchievementFeature(Contexts& contexts);
};

// Grants the achievement again, past every check, as the debug tools do: the device forgets it first, and the grant is
// stored, shown and added to the reward ledger like any other. Its reward waits only once the ledger is read again.
void TestGrantAchievement(CoreContext& core, int index);

}  // namespace dicehaven
