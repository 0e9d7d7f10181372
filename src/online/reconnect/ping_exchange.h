#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// The players tell each other their ping whenever the room changes.
class PingExchangeFeature final : public Feature {
 public:
  explicit PingExchangeFeature(Contexts& contexts);
};

}  // namespace dicehaven
