#pragma once

#include "ecs/ecs.h"

// On Nakama a friendship is mutual: an add asks the other player, who becomes a friend by adding back. The requests
// this player has received become request entities, each shown in a row of the requests tab until it is answered.
namespace dicehaven {

// Before the friends feature, so that a refetch it asks for is made in the same frame.
class NakamaFriendsFeature final : public Feature {
 public:
  explicit NakamaFriendsFeature(Contexts& contexts);
};

}  // namespace dicehaven
