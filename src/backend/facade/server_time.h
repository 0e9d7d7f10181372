#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Asks the backend for its time after every login, and whenever an entity gets GetPlayfabTime; the clock of
// app/game_clock.h runs on it.
class PlayfabTimeFeature final : public Feature {
 public:
  explicit PlayfabTimeFeature(Contexts& contexts);
};

}  // namespace dicehaven
