#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Everything that plays one match.
struct BackgammonFeatures final : Feature {
  explicit BackgammonFeatures(Contexts& contexts);
};

}  // namespace dicehaven
