#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Keeps InternetAvailable up to date. A feature that misses it raises NoInternet, and the player is told.
class LifeCycleFeature final : public Feature {
 public:
  explicit LifeCycleFeature(Contexts& contexts);
};

}  // namespace dicehaven
