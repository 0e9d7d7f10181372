#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Everything that plays one match. `matchmaking` makes the features that seat the players of a room, fourth in the
// order.
struct BackgammonFeatures final : Feature {
  BackgammonFeatures(Contexts& contexts, const SystemMaker& matchmaking);
};

}  // namespace dicehaven
