#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// PlayFab's stores and its currency "GD", asked for and answered through components. The game's own coins are not here.
class PlayfabEconomyFeature final : public Feature {
 public:
  explicit PlayfabEconomyFeature(Contexts& contexts);
};

}  // namespace dicehaven
