#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The whole game, in the order it runs.
class AllFeature final : public Feature {
 public:
  explicit AllFeature(Contexts& contexts);
};

}  // namespace dicehaven
