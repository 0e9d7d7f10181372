#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The player's own name, e-mail, gender and region.
class ProfileFeature final : public Feature {
 public:
  explicit ProfileFeature(Contexts& contexts);
};

}  // namespace dicehaven
