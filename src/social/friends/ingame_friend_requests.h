#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// A friend request to the player across the board, its answer, and the friendship that an acceptance makes. Who asks
// and who answers is whoever the server seated there, whatever the messages say, and an answer counts only while the
// player's own request of this match waits for one. Everything of it ends with the match.
class IngameRequestMiniFeature final : public Feature {
 public:
  explicit IngameRequestMiniFeature(Contexts& contexts);
};

}  // namespace dicehaven
