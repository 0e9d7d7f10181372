#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Asking to watch a running match. No server lists matches yet, so the panel's list is always empty.
class SpectateFeature final : public Feature {
 public:
  explicit SpectateFeature(Contexts& contexts);
};

}  // namespace dicehaven
