#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Counts the player's online wins in a row and the app's starts, and keeps the ratings that the rate-us panel and the
// rewarded pop-up take: only the first of each kind is stored.
class RateUsFeature final : public Feature {
 public:
  explicit RateUsFeature(Contexts& contexts);
};

}  // namespace dicehaven
