#pragma once

#include "ecs/ecs.h"

// The players of the search tab: those around the player on the leaderboard of their province, or of their country
// outside Iran, to pick one and befriend them.
namespace dicehaven {

class GlobalFriendSearchSystems final : public Feature {
 public:
  explicit GlobalFriendSearchSystems(Contexts& contexts);
};

}  // namespace dicehaven
